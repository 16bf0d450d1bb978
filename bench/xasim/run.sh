#!/usr/bin/env bash
# Speed of the XA simulator on a long loop: at least 10 million instructions per second.
# Usage: bench/xasim/run.sh <build directory>
set -euo pipefail
build="${1:?usage: bench/xasim/run.sh <build directory>}"
cmake --build "$build" --target xasim_bench > /dev/null
"$build/bench/xasim_bench"
