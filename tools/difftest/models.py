"""The XA memory models a campaign builds its programs for: every pair of a data model (tiny,
small, medium, large, huge) and a code model (small, large) that has a run-time library. A pair
is named by its letters, data model first, as the library's files are: "ss" is xac0ss.obj and
xacss.lib, "hl" the huge data and large code model. Each knows the switches velcor takes and the
size of a data pointer, which csmith is told through its platform.info."""

from __future__ import annotations

from dataclasses import dataclass

DATA_MODELS = "tsmlh"
CODE_MODELS = "sl"
# Data pointers are far (four bytes) in the large and huge data models, near (two) below them.
FAR_DATA_MODELS = "lh"


@dataclass(frozen=True)
class Model:
    letters: str  # data-model letter, code-model letter

    @property
    def name(self) -> str:
        return self.letters

    @property
    def pointer_size(self) -> int:
        return 4 if self.letters[0] in FAR_DATA_MODELS else 2

    @property
    def compiler_switches(self) -> list[str]:
        return ["/Ccm:" + self.letters[1], "/Cdm:" + self.letters[0]]

    @property
    def startup_object(self) -> str:
        return f"xac0{self.letters}.obj"

    @property
    def library(self) -> str:
        return f"xac{self.letters}.lib"


MODELS = {data + code: Model(data + code) for data in DATA_MODELS for code in CODE_MODELS}

# Words that stand for several pairs, or for one under the name it had before there were ten.
GROUPS = {
    "all": tuple(MODELS),
    "small": ("ss",),
    "large": ("ll",),
}


def models_named(names: str) -> list[Model]:
    """The models of a comma-separated list of pairs and groups such as "ts,hl", "small,large"
    or "all", each once and in the order given; ValueError on an unknown name."""
    letters: list[str] = []
    for name in names.split(","):
        name = name.strip()
        members = GROUPS.get(name, (name,))
        if any(member not in MODELS for member in members):
            raise ValueError(f"unknown model {name!r}: choose from "
                             f"{', '.join([*GROUPS, *MODELS])}")
        letters.extend(member for member in members if member not in letters)
    return [MODELS[member] for member in letters]
