#!/usr/bin/env bash
# Installs what is missing, builds in build/ and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
build build
exec ./build/didu "$@"
