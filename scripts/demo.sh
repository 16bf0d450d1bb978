#!/usr/bin/env bash
# The main job on the shipped example. Until the assembler and the linker exist it lists what
# the build produced.
set -euo pipefail
build=${1:-build}
echo "Built in $build/bin:"
for f in "$build"/bin/*; do
    [ -e "$f" ] && echo "  $(basename "$f")"
done
exit 0
