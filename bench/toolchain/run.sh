#!/usr/bin/env bash
# Speed and memory of the assembler, linker and librarian against GNU as, ld and ar on
# generated inputs of growing size: prints every ratio, scaling figure and peak size, and
# which targets hold. Fails only when a run fails; add --strict to fail on a missed target.
# Usage: bench/toolchain/run.sh <build directory> [--quick] [--strict] [--keep] [--mix=...]
set -euo pipefail
build="${1:?usage: bench/toolchain/run.sh <build directory> [--quick] [--strict] [--keep] [--mix=...]}"
shift
cmake --build "$build" --target toolchain_bench > /dev/null
"$build/bench/toolchain_bench" "$build/bin" "$build/bench/toolchain-work" "$@"
