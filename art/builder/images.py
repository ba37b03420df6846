"""Turns each drawing under images/ into one picture of the drawing's own size."""

from . import svg
from .paths import ART, output


def sources():
    return sorted((ART / "images").rglob("*.svg"))


def build(source):
    drawing = svg.load(source)
    picture = svg.render(drawing)
    if drawing.get("data-format") == "jpg":
        picture.convert("RGB").save(output("theme1_images", f"{source.stem}.jpg"), quality=92, subsampling=0)
    else:
        picture.save(output("theme1_images", f"{source.stem}.png"), optimize=True)
