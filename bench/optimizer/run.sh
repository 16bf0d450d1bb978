#!/usr/bin/env bash
# Speed of the assembly optimizer on generated compiler output of 12,500 to 100,000 lines:
# the time per line must not grow with the input.
# Usage: bench/optimizer/run.sh <build directory>
set -euo pipefail
build="${1:?usage: bench/optimizer/run.sh <build directory>}"
cmake --build "$build" --target optimizer_bench siltern_lib > /dev/null
"$build/bench/optimizer_bench"
