#!/usr/bin/env bash
# Speed of the linker's location on generated links of 1,000 to 64,000 segments of mixed
# classes, with first fit, best fit and the overlap mode: prints the time per segment at each
# size and its growth, with digests of the hex output and the map. Fails only when a link fails.
# Usage: bench/location/run.sh <build directory> [--bin=DIR] [--largest=N] [--mode=first|best|overlap]
set -euo pipefail
build="${1:?usage: bench/location/run.sh <build directory> [--bin=DIR] [--largest=N] [--mode=...]}"
shift
cmake --build "$build" --target location_bench warbeck > /dev/null
"$build/bench/location_bench" "$@"
