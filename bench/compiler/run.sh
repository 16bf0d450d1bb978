#!/usr/bin/env bash
# Speed and memory of the C compiler driver against gcc -O0 and tcc on generated C units of
# growing size, and the code size and instruction counts of the C acceptance programs. Fails
# only when a run fails; add --strict to fail on a missed target.
# Usage: bench/compiler/run.sh <build directory> [--quick] [--strict]
set -euo pipefail
build="${1:?usage: bench/compiler/run.sh <build directory> [--quick] [--strict]}"
shift
cmake --build "$build" --target compiler_bench > /dev/null
"$build/bench/compiler_bench" "$build/bin" "$build/bench/compiler-work" "$@"
