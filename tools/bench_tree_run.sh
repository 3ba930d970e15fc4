#!/bin/sh
# The whole relatives-tree run of a generated 5,000-person database, tree
# type 4, offscreen, as "relavo-dev tree" makes it: total time, the parts of
# the run, Graphviz's own share (dot run again alone on the graph file the
# run kept with --dot) and peak memory. Goal: everything but dot takes less
# than dot itself.
#   tools/bench_tree_run.sh BUILD_DIR [PERSONS]
set -eu
BUILD=${1:?usage: tools/bench_tree_run.sh BUILD_DIR [PERSONS]}
PERSONS=${2:-5000}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export HOME="$WORK/home" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
"$BUILD/relavo-dev" gen-kinmara "$PERSONS" "$WORK/baza.vk8" >/dev/null
PROBANT=$(( PERSONS / 2 ))
START=$(date +%s%N)
"$BUILD/relavo-dev" tree "$WORK/baza.vk8" --probant "$PROBANT" --type 4 --dot "$WORK/vk.dot" >"$WORK/out.txt" 2>"$WORK/err.txt" || {
    cat "$WORK/err.txt"; exit 1; }
END=$(date +%s%N)
TOTAL=$(( (END - START) / 1000000 ))
DOT_FILE="$WORK/vk.dot"
DSTART=$(date +%s%N)
dot -O -Tplain -y "$DOT_FILE"
DEND=$(date +%s%N)
DOT=$(( (DEND - DSTART) / 1000000 ))
grep -E "^(Liczba osób|Szerokość|Wysokość|Skala|page)" "$WORK/out.txt"
grep -E "^total" "$WORK/err.txt"
echo "process ${TOTAL} ms, dot alone ${DOT} ms, everything but dot $(( TOTAL - DOT )) ms"
