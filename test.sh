#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the plain build with ctest
# (the Qt tests offscreen), then the core again under the sanitizers, then the Release build.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
build build
export QT_QPA_PLATFORM=offscreen
(cd build && ctest --output-on-failure -j"$JOBS")
build build-san -DDIDU_SANITIZE=ON -DDIDU_GUI=OFF
(cd build-san && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j"$JOBS")
# The optimised build: GCC's -O3 warnings (under -Werror) and the tests once more.
build build-rel -DCMAKE_BUILD_TYPE=Release
(cd build-rel && ctest --output-on-failure -j"$JOBS")
