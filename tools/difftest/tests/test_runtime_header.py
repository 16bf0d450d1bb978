"""The arithmetic helpers of csmith.h, built by the host's C compiler with the undefined-
behaviour sanitizer, over the edge values of each of the six integer types: every result must
be C's own where it fits the type (wrapping for the unsigned types) and the first operand where
the operation would overflow, divide by zero or shift too far, as worked out here in Python."""

import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from generator import RUNTIME_DIR

TYPES = {  # name: (signed, bits)
    "int8_t": (True, 8), "int16_t": (True, 16), "int32_t": (True, 32),
    "uint8_t": (False, 8), "uint16_t": (False, 16), "uint32_t": (False, 32),
}
SHIFTS = [0, 1, 7, 8, 15, 16, 31, 32, 40]


def limits(signed, bits):
    return (-(1 << (bits - 1)), (1 << (bits - 1)) - 1) if signed else (0, (1 << bits) - 1)


def edge_values(signed, bits):
    low, high = limits(signed, bits)
    return sorted({low, low + 1, -1 if signed else 1, 0, 1, 2, 3, high - 1, high})


def truncated_division(a, b):
    quotient = abs(a) // abs(b)
    return quotient if (a < 0) == (b < 0) else -quotient


def expected(op, signed, bits, a, b):
    """The helper's result in the model the header promises."""
    low, high = limits(signed, bits)
    promoted_bits = 16 if bits <= 16 else 32
    if op in ("lshift", "rshift"):
        if b < 0 or b >= promoted_bits or (signed and a < 0):
            return a
        exact = a << b if op == "lshift" else a >> b
        if signed:
            return a if exact > high else exact
        return exact & high
    if op in ("div", "mod"):
        if b == 0 or (signed and a == low and b == -1):
            return a
        quotient = truncated_division(a, b)
        exact = quotient if op == "div" else a - b * quotient
    else:
        exact = {"unary_minus": -a, "add": a + b, "sub": a - b, "mul": a * b}[op]
    if signed:
        return exact if low <= exact <= high else a
    return exact & high


def calls():
    """(C expression, expected value) for every helper over the edge values."""
    for name, (signed, bits) in TYPES.items():
        values = edge_values(signed, bits)
        letter = "s" if signed else "u"
        for a in values:
            yield f"safe_unary_minus_func_{name}_{letter}({literal(name, a)})", \
                expected("unary_minus", signed, bits, a, 0)
            for op in ("add", "sub", "mul", "div", "mod"):
                for b in values:
                    yield (f"safe_{op}_func_{name}_{letter}_{letter}({literal(name, a)}, "
                           f"{literal(name, b)})", expected(op, signed, bits, a, b))
            for op in ("lshift", "rshift"):
                for b in SHIFTS + [-1]:
                    yield (f"safe_{op}_func_{name}_{letter}_s({literal(name, a)}, {b})",
                           expected(op, signed, bits, a, b))
                for b in SHIFTS:
                    yield (f"safe_{op}_func_{name}_{letter}_u({literal(name, a)}, {b}u)",
                           expected(op, signed, bits, a, b))


def literal(type_name, value):
    return f"(({type_name})({value}LL))"


@unittest.skipIf(shutil.which("gcc") is None, "no host C compiler")
class Helpers(unittest.TestCase):
    def test_every_helper_on_the_edge_values(self):
        cases = list(calls())
        lines = [f'    printf("%lld\\n", (long long){call});' for call, _ in cases]
        program = ('#include "csmith.h"\nint main(void)\n{\n' + "\n".join(lines) +
                   "\n    return 0;\n}\n")
        with tempfile.TemporaryDirectory() as scratch:
            folder = Path(scratch)
            (folder / "helpers.c").write_text(program)
            subprocess.run(["gcc", "-std=c99", "-w", "-fsanitize=undefined",
                            "-fno-sanitize-recover=all", f"-I{RUNTIME_DIR}", "-o", "helpers",
                            "helpers.c"], cwd=folder, check=True)
            ran = subprocess.run(["./helpers"], cwd=folder, capture_output=True, text=True)
        self.assertEqual(ran.returncode, 0, ran.stderr)
        printed = ran.stdout.splitlines()
        self.assertEqual(len(printed), len(cases))
        for (call, value), line in zip(cases, printed):
            with self.subTest(call=call):
                self.assertEqual(int(line), value)


if __name__ == "__main__":
    unittest.main()
