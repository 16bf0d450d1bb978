#!/usr/bin/env bash
# The preprocessor's cost per source and per macro call: velcor against gcc -O0 on one-line
# sources, one and many in a call, and on 1,000 macro calls. With --before, the velcor of
# another build's folder (an earlier version) is measured the same way, row beside row. Fails
# only when a run fails; add --strict to fail on a missed target.
# Usage: bench/preprocessor/run.sh <build directory> [--before <build directory>] [--quick] [--strict]
set -euo pipefail
usage="usage: bench/preprocessor/run.sh <build directory> [--before <build directory>] [--quick] [--strict]"
build="${1:?$usage}"
shift
arguments=()
while [ $# -gt 0 ]; do
    if [ "$1" = --before ]; then
        arguments+=(--before "$(cd "${2:?$usage}" && pwd)/bin")
        shift 2
    else
        arguments+=("$1")
        shift
    fi
done
cmake --build "$build" --target preprocessor_bench > /dev/null
"$build/bench/preprocessor_bench" "$build/bin" "$build/bench/preprocessor-work" "${arguments[@]}"
