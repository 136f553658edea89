#!/bin/sh
# The processor time of the whole report (everything with the drawing) of two builds of
# didu_report_bench (bench/report/report_bench.cpp), side by side on the same designs:
#
#   bench/report_vs.sh [--runs N] [--batch N] BUILD_NEW BUILD_OLD [DIR]
#       makes the designs once into DIR (default: a temporary folder, removed after) with
#       BUILD_NEW's program, then times every design with both programs in one run: the
#       designs go in batches of N (default 15), each batch timed by both, which goes first
#       alternating from batch to batch, so both share the machine's load alike. --runs is
#       passed on (best of N prints after one to warm; default 3). Prints each build's
#       summary over the designs both printed and the ratios new/old of the sum, the median
#       and the slowest.
#   bench/report_vs.sh --build-old COMMIT DIR
#       builds didu_report_bench of an older commit: DIR becomes a worktree of COMMIT (or is
#       one already, at COMMIT), gets bench/report/, tests/support/figure_designs.h and the
#       program's CMake block of this checkout (uncommitted), and only that program is built, Release, in DIR/build-bench.
#
# Example: bench/report_vs.sh --build-old fe699ab /tmp/old && \
#          bench/report_vs.sh build-rel /tmp/old/build-bench
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
tab=$(printf '\t')

usage() {
    echo "usage: bench/report_vs.sh [--runs N] [--batch N] BUILD_NEW BUILD_OLD [DIR]" >&2
    echo "       bench/report_vs.sh --build-old COMMIT DIR" >&2
    exit 2
}

build_old() {
    commit=$1
    dir=$2
    want=$(git -C "$here" rev-parse --verify "$commit^{commit}")
    if [ ! -e "$dir" ]; then
        git -C "$here" worktree add --detach "$dir" "$want"
    fi
    have=$(git -C "$dir" rev-parse HEAD)
    [ "$have" = "$want" ] || { echo "report_vs: $dir is at $have, not $commit" >&2; exit 2; }
    mkdir -p "$dir/bench/report"
    cp -R "$here/bench/report/." "$dir/bench/report/"
    # The designs it draws, shared with the figure tests.
    cp "$here/tests/support/figure_designs.h" "$dir/tests/support/"
    if ! grep -q '^# didu_report_bench:' "$dir/CMakeLists.txt"; then
        sed -n '/^# didu_report_bench:/,/^endif()/p' "$here/CMakeLists.txt" >>"$dir/CMakeLists.txt"
    fi
    cmake -S "$dir" -B "$dir/build-bench" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$dir/build-bench" -j4 --target didu_report_bench
    echo "report_vs: built $dir/build-bench/didu_report_bench"
}

if [ "${1:-}" = "--build-old" ]; then
    [ $# -eq 3 ] || usage
    build_old "$2" "$3"
    exit 0
fi

runs=3
batch=15
while [ $# -gt 0 ]; do
    case $1 in
        --runs) [ $# -ge 2 ] || usage; runs=$2; shift 2 ;;
        --batch) [ $# -ge 2 ] || usage; batch=$2; shift 2 ;;
        --*) usage ;;
        *) break ;;
    esac
done
[ $# -eq 2 ] || [ $# -eq 3 ] || usage
for b in "$1" "$2"; do
    [ -x "$b/didu_report_bench" ] || { echo "report_vs: no $b/didu_report_bench (build that target)" >&2; exit 2; }
done
new=$(cd "$1" && pwd)/didu_report_bench
old=$(cd "$2" && pwd)/didu_report_bench
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dir=${3:-$tmp/designs}

"$new" make "$dir" >&2
(cd "$dir" && for f in *.rcy; do [ -f "$f" ] && echo "$f"; done) | sort >"$tmp/names"
total=$(wc -l <"$tmp/names")
split -l "$batch" "$tmp/names" "$tmp/batch."
: >"$tmp/new.tsv"
: >"$tmp/old.tsv"
: >"$tmp/new.err"
: >"$tmp/old.err"

# time_batch new|old FILE-OF-NAMES: one build over one batch, run in DIR, its lines appended
# to new.tsv or old.tsv.
time_batch() {
    prog=$old
    [ "$1" = new ] && prog=$new
    rc=0
    # The designs' names hold no blanks, so the list splits on white space.
    # shellcheck disable=SC2046
    (cd "$dir" && "$prog" time --runs "$runs" $(cat "$2")) >"$tmp/out" 2>>"$tmp/$1.err" || rc=$?
    grep "$tab" "$tmp/out" >>"$tmp/$1.tsv" || true
    if [ "$rc" -gt 1 ]; then
        echo "report_vs: the $1 program stopped (exit $rc) in a batch; see its messages:" >&2
        tail -5 "$tmp/$1.err" >&2
    fi
}

k=0
for b in "$tmp"/batch.*; do
    if [ $((k % 2)) -eq 0 ]; then
        time_batch new "$b"
        time_batch old "$b"
    else
        time_batch old "$b"
        time_batch new "$b"
    fi
    k=$((k + 1))
    echo "report_vs: $(wc -l <"$tmp/new.tsv") / $(wc -l <"$tmp/old.tsv") of $total designs timed (new / old)" >&2
done

# The designs both printed: name, new ms, old ms.
awk -F"$tab" 'NR == FNR { o[$1] = $2; next } ($1 in o) { print $1 FS $2 FS o[$1] }' \
    "$tmp/old.tsv" "$tmp/new.tsv" >"$tmp/both.tsv"
both=$(wc -l <"$tmp/both.tsv")
[ "$both" -gt 0 ] || { echo "report_vs: no design printed by both" >&2; cat "$tmp/new.err" "$tmp/old.err" >&2; exit 1; }

# summary COLUMN LABEL: a summary line as didu_report_bench prints it, over the designs both
# printed (column 2 new, 3 old); its sum, median and slowest kept in figures.COLUMN.
summary() {
    sort -t"$tab" -k"$1","$1"g "$tmp/both.tsv" | awk -F"$tab" -v c="$1" -v label="$2" -v fig="$tmp/figures.$1" '
        { v[NR] = $c; s += $c; if ($c > 240) over++; if (NR == 1 || $c >= max) { max = $c; slow = $1 } }
        END {
            med = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "%s designs %d, sum %.2f s, median %.1f ms, slowest %.1f ms (%s), over 240 ms %.1f %% (%d)\n",
                   label, NR, s / 1000, med, max, slow, 100 * over / NR, over
            printf "%.3f %.3f %.3f\n", s, med, max > fig
        }'
}

echo "designs: $total made; printed by new $(wc -l <"$tmp/new.tsv"), by old $(wc -l <"$tmp/old.tsv"), by both $both" \
    "(best of $runs prints, processor time)"
only=$(awk -F"$tab" 'NR == FNR { b[$1] = 1; next } !($1 in b) { printf " %s", $1 }' "$tmp/both.tsv" "$tmp/new.tsv" "$tmp/old.tsv")
[ -z "$only" ] || echo "printed by one build only:$only"
summary 2 "new ($1):"
summary 3 "old ($2):"
read -r ns nm nx <"$tmp/figures.2"
read -r os om ox <"$tmp/figures.3"
awk -v ns="$ns" -v nm="$nm" -v nx="$nx" -v os="$os" -v om="$om" -v ox="$ox" \
    'BEGIN { printf "new/old: sum %.2f, median %.2f, slowest %.2f\n", ns / os, nm / om, nx / ox }'
