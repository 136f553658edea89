#!/bin/sh
# Instructions per call of the measured steps of didu_bench, under callgrind:
#   bench/instructions.sh BUILD_DIR [BENCHMARK ...]
# BENCHMARK is a name with its argument as didu_bench lists it (BM_Open/4); default: all.
# Each is run twice, once and eleven times, and the difference divided by ten is the steady
# cost of one call (the first call's one-time costs, such as loading a converter, drop out).
set -eu
build=$1
shift
bench=$build/didu_bench
[ -x "$bench" ] || { echo "no $bench: build with Google Benchmark installed" >&2; exit 2; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
if [ $# -eq 0 ]; then
    set -- $("$bench" --benchmark_list_tests | grep -v '^BM_Format\|^BM_Val\|^BM_Member')
fi
function_of() {
    case $1 in
        BM_Recompute*) echo '*measuredRecompute*' ;;
        BM_Open*) echo '*measuredOpen*' ;;
        BM_ReadDecode*) echo '*measuredReadDecode*' ;;
        BM_Save*) echo '*measuredSave*' ;;
        BM_WriteRename*) echo '*measuredWriteRename*' ;;
        BM_WallCalculation*) echo 'didu::danmem1::run*' ;;
        *) echo "" ;;
    esac
}
count() {
    DIDU_BENCH_ITERATIONS=$2 valgrind --tool=callgrind --callgrind-out-file="$tmp/cg" --toggle-collect="$3" \
        "$bench" --benchmark_filter="^$1/iterations:" >/dev/null 2>"$tmp/err" || { cat "$tmp/err" >&2; exit 1; }
    sed -n 's/^totals: *//p' "$tmp/cg"
}
for name in "$@"; do
    fn=$(function_of "$name")
    [ -n "$fn" ] || continue
    one=$(count "$name" 1 "$fn")
    eleven=$(count "$name" 11 "$fn")
    printf '%-28s %12d\n' "$name" $(( (eleven - one) / 10 ))
done
