"""Reads and rasterises drawings."""

import io
import os
import re
import subprocess
import xml.etree.ElementTree as ET

from PIL import Image

from .paths import ART

SVG = "{http://www.w3.org/2000/svg}"
XLINK_HREF = "{http://www.w3.org/1999/xlink}href"
ET.register_namespace("", SVG.strip("{}"))


def load(path):
    """The drawing with every file it links to copied in: the rasteriser follows no link that leaves a folder."""
    libraries = {}

    def read(file, prefix):
        root = ET.parse(file).getroot()
        for element in root.iter():
            if XLINK_HREF in element.attrib:
                element.set("href", element.attrib.pop(XLINK_HREF))
            for name, value in element.attrib.items():
                if name == "id":
                    element.set(name, prefix + value)
                elif name == "href":
                    element.set(name, link(file, value))
                else:
                    element.set(name, re.sub(r"url\((.+?)\)", lambda url: f"url({link(file, url[1])})", value))
        return root

    def link(file, target):
        other, name = target.split("#")
        other = (file.parent / other).resolve() if other else file
        prefix = "" if other == path else "--".join(other.relative_to(ART).with_suffix("").parts) + "--"
        if prefix and other not in libraries:
            libraries[other] = None
            libraries[other] = read(other, prefix)
        links[prefix + name] = target
        return f"#{prefix}{name}"

    links = {}
    drawing = read(path, "")
    ET.SubElement(drawing, SVG + "defs").extend(child for library in libraries.values() for child in library)
    for broken in links.keys() - {element.get("id") for element in drawing.iter()}:
        raise ValueError(f"nothing is called {links[broken]}")
    return drawing


def isolate(drawing, name):
    """A drawing that shows only the named element, in its place and with all that it inherits."""
    parents = {child: parent for parent in drawing.iter() for child in parent}
    element = next((element for element in parents if element.get("id") == name), None)
    if element is None:
        raise ValueError(f"the drawing has no part {name}")

    shown = ET.Element(SVG + "use", href=f"#{name}")
    while (element := parents[element]) is not drawing:
        group = ET.Element(SVG + "g", {key: value for key, value in element.items() if key not in ("id", "display")})
        group.append(shown)
        shown = group
    alone = ET.Element(drawing.tag, drawing.attrib)
    ET.SubElement(alone, SVG + "defs").extend(drawing)
    alone.append(shown)
    return alone


def render(drawing):
    environment = os.environ | {"FONTCONFIG_FILE": str(ART / "builder" / "fonts.conf")}
    png = subprocess.run(["rsvg-convert"], input=ET.tostring(drawing), stdout=subprocess.PIPE, env=environment, check=True)
    return Image.open(io.BytesIO(png.stdout)).convert("RGBA")
