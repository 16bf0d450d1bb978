#!/usr/bin/env bash
# The main job on the shipped examples. examples/hello: assemble its modules with grenlow, link
# them with fambry into an absolute file with its map and into an Intel hex file, and show what
# was built. examples/hello_c: compile its C modules with velcor, assemble its assembly module,
# and link them behind the run-time library's start-up object and with its library into an
# Intel hex file. The sources are copied to <build>/demo and <build>/demo_c and everything is
# made there, so the source tree stays clean. When the build holds the test simulator, both
# programs are run on it too.
#
#   scripts/demo.sh [build folder]      (default: build)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
bin=$build/bin
example=$root/examples/hello
out=$build/demo
modules=(startup main console)   # the start-up module first: it holds the reset vector
program=hello

for tool in grenlow fambry velcor; do
    if [ ! -x "$bin/$tool" ]; then
        echo "demo: $bin/$tool is missing; build first (make build)" >&2
        exit 1
    fi
done

rm -rf "$out"
mkdir -p "$out"
cp "$example"/*.asm "$example"/*.inc "$out"/
cd "$out"

sources=()
objects=()
for module in "${modules[@]}"; do
    sources+=("$module.asm")
    objects+=("$module.obj")
done

echo "== Assembling ${sources[*]}"
"$bin/grenlow" /Lprint "${sources[@]}"
echo
echo "== Linking into $program.abs with the map $program.map"
"$bin/fambry" "${objects[@]}" /Lprint TO "$program"
echo
echo "== Linking into $program.hex"
"$bin/fambry" "${objects[@]}" /Fhex TO "$program"
echo

describe() {
    case "$1" in
        *.asm) echo "assembly source (copied from examples/hello)" ;;
        *.inc) echo "include file (copied from examples/hello)" ;;
        *.lst) echo "assembler listing" ;;
        *.obj) echo "relocatable object module" ;;
        *.abs) echo "absolute file" ;;
        *.hex) echo "Intel hex file" ;;
        *.map) echo "linker map" ;;
        *) echo "" ;;
    esac
}

echo "== Built in $out:"
for file in *; do
    printf '  %-14s %7d bytes  %s\n' "$file" "$(stat -c %s "$file")" "$(describe "$file")"
done
echo
echo "== $program.hex:"
tr -d '\r' < "$program.hex" | sed 's/^/  /'

simulator=$build/tests/xasim_run
if [ -x "$simulator" ]; then
    echo
    echo "== $program.hex run on the test simulator (what the program writes to its console):"
    "$simulator" "$program.hex" 2> simulator.log | sed 's/^/  /'
    echo "  ($(head -n 1 simulator.log))"
    rm -f simulator.log
fi

# The C example, in the small code and data models (the assembly module reads its argument
# where those models put it): velcor compiles, grenlow assembles, fambry links behind the
# start-up object xac0ss.obj and with the run-time library xacss.lib.
example_c=$root/examples/hello_c
out_c=$build/demo_c
lib=$build/lib
rm -rf "$out_c"
mkdir -p "$out_c"
cp "$example_c"/*.c "$example_c"/*.h "$example_c"/*.asm "$out_c"/
cd "$out_c"

echo
echo "== The C example (examples/hello_c): compiling main.c and report.c with velcor"
"$bin/velcor" /Ccm:s /Cdm:s main.c report.c
echo
echo "== Assembling console.asm"
"$bin/grenlow" /Gcm:s /Gdm:s console.asm
echo
echo "== Linking with the run-time library into hello_c.hex"
"$bin/fambry" "$lib/xac0ss.obj" main.obj report.obj console.obj "$lib/xacss.lib" /Fhex TO hello_c
if [ -x "$simulator" ]; then
    echo
    echo "== hello_c.hex run on the test simulator:"
    "$simulator" hello_c.hex 2> simulator.log | sed 's/^/  /'
    echo "  ($(head -n 1 simulator.log))"
    rm -f simulator.log
fi
