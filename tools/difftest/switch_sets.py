"""The velcor switches a campaign adds to every compile of its programs (an option set the README
offers: /Cnoansi, /Pnoopt, /Ar16, /Gxas3 ...), and whether the reference's checksum still judges
a program built with them.

Most switches leave C's meaning alone: the optimizer off, sixteen registers, another chip, word
access to SFRs make other code for the same values, so the reference's checksum judges the
program as without them. /Cnoansi drops the integral promotions: a char stays a char in
arithmetic, so the program computes other values than C's, and no reference tells which are
right. Under such a switch only what is wrong whatever the values are is judged: an INTERNAL
message, a tool's crash, a refusal, a link failure, a program that crashes or does not end."""

from __future__ import annotations

# The switches that change what a C program computes, by their name without the leading "/"
# or "-" (velcor takes either), with why.
MEANING_SWITCHES = {
    "Cnoansi": "drops the integral promotions (chars stay chars in arithmetic)",
}

# The switches each model pair sets itself; a campaign's switches may not set them again.
MODEL_SWITCH_PREFIXES = ("Ccm:", "Cdm:")


def switch_name(switch: str) -> str:
    return switch[1:]


def parse_switches(text: str) -> tuple[str, ...]:
    """The switches of a text such as "/Cnoansi /Pnoopt"; ValueError for a word that is no
    switch or one that sets the memory model, which the models give."""
    switches = tuple(text.split())
    for switch in switches:
        if len(switch) < 2 or switch[0] not in "/-" or not switch[1].isupper():
            raise ValueError(f"{switch!r} is no velcor switch (/Cnoansi, -Pnoopt ...)")
        if switch_name(switch).startswith(MODEL_SWITCH_PREFIXES):
            raise ValueError(f"{switch!r} sets the memory model: use --models")
    return switches


def meaning_changed_by(switches: tuple[str, ...]) -> list[str]:
    """The switches among `switches` that change what a C program computes."""
    return [s for s in switches if switch_name(s) in MEANING_SWITCHES]


def checksum_judged(switches: tuple[str, ...]) -> bool:
    """Whether the reference's checksum judges programs built with `switches`."""
    return not meaning_changed_by(switches)
