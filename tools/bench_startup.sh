#!/bin/sh
# The cost of a start, offscreen: the program up to its main window
# ("relavo-dev main-window": the start, the main window shown, the close) and
# a small probe command ("relavo-dev date"). Each runs in a fresh home (a
# first start) and in a home a start has left (a later start). Prints the
# median wall time of RUNS runs and how many times one run writes the
# settings store (registry.ini), counted with strace when it is installed.
#   tools/bench_startup.sh BUILD_DIR [RUNS]
set -eu
BUILD=${1:?usage: tools/bench_startup.sh BUILD_DIR [RUNS]}
RUNS=${2:-11}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export QT_QPA_PLATFORM=offscreen
# The update check finds no server at once instead of waiting on a network.
export QUORVANE_SERVER_URL=http://127.0.0.1:9

# run HOME_KIND COMMAND...: one run in a fresh home or in the kept one.
run() {
    kind=$1
    shift
    if [ "$kind" = fresh ]; then
        rm -rf "$WORK/home"
    fi
    mkdir -p "$WORK/home"
    HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_RUNTIME_DIR="$WORK/home" "$@" >/dev/null 2>&1
}

# writes HOME_KIND COMMAND...: the store's writes (rename or link onto it).
writes() {
    kind=$1
    shift
    if ! command -v strace >/dev/null 2>&1; then
        echo "-"
        return
    fi
    run "$kind" strace -f -qq -e trace=rename,renameat,renameat2,link,linkat -o "$WORK/trace" "$@"
    grep ' = 0$' "$WORK/trace" | grep -c 'registry\.ini"' || true
}

# median HOME_KIND COMMAND...: median wall milliseconds of RUNS runs.
median() {
    kind=$1
    shift
    run "$kind" "$@"  # warm-up
    i=0
    : >"$WORK/times"
    while [ "$i" -lt "$RUNS" ]; do
        start=$(date +%s%N)
        run "$kind" "$@"
        end=$(date +%s%N)
        echo $(( (end - start) / 1000000 )) >>"$WORK/times"
        i=$((i + 1))
    done
    sort -n "$WORK/times" | sed -n "$(( (RUNS + 1) / 2 ))p"
}

for kind in fresh kept; do
    for cmd in "main-window" "date 12 MAY 1999"; do
        # shellcheck disable=SC2086
        w=$(writes "$kind" "$BUILD/relavo-dev" $cmd)
        # shellcheck disable=SC2086
        t=$(median "$kind" "$BUILD/relavo-dev" $cmd)
        printf '%-6s %-18s median %5s ms   store writes %s\n' "$kind" "$cmd" "$t" "$w"
    done
done
