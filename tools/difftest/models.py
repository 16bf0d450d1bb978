"""The XA memory models a campaign builds its programs for: the switches velcor takes, the
letters the run-time library's files carry (data model, then code model) and the size of a
data pointer, which csmith is told through its platform.info."""

from __future__ import annotations

from dataclasses import dataclass


@dataclass(frozen=True)
class Model:
    name: str
    letters: str  # data-model letter, code-model letter: "ss" is xac0ss.obj and xacss.lib
    pointer_size: int

    @property
    def compiler_switches(self) -> list[str]:
        return ["/Ccm:" + self.letters[1], "/Cdm:" + self.letters[0]]

    @property
    def startup_object(self) -> str:
        return f"xac0{self.letters}.obj"

    @property
    def library(self) -> str:
        return f"xac{self.letters}.lib"


# Pointers are far (four bytes) in the large and huge data models, near (two) below them.
MODELS = {
    model.name: model
    for model in (
        Model("small", "ss", 2),
        Model("large", "ll", 4),
    )
}


def models_named(names: str) -> list[Model]:
    """The models of a comma-separated list such as "small,large"; ValueError on an unknown name."""
    models = []
    for name in names.split(","):
        name = name.strip()
        if name not in MODELS:
            raise ValueError(f"unknown model {name!r}: choose from {', '.join(MODELS)}")
        models.append(MODELS[name])
    return models
