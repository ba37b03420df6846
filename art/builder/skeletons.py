"""Turns each rig under figures/, with the drawing beside it, into a skeleton, an atlas and the atlas's page.

A rig uses the drawing's coordinates (y down, angles clockwise); the game has y up and angles anticlockwise.
"""

import json
import math
import re
import tomllib

from PIL import Image

from . import svg
from .paths import ART, output

PADDING = 2


def sources():
    return sorted((ART / "figures").rglob("*.toml"))


def build(source):
    rig = tomllib.loads(source.read_text())
    bones = {"root": {"at": [0, 0]}} | {name: {"parent": "root"} | bone for name, bone in rig.get("bones", {}).items()}
    slots = {name: {"bone": name, "parts": [name]} | slot for name, slot in rig["slots"].items()}
    parts = cut_parts(svg.load(source.with_suffix(".svg")), slots, rig["resolution"])

    skeleton = {
        "bones": [convert_bone(name, bones) for name in bones],
        "slots": [convert_slot(name, slot, bones, parts) for name, slot in slots.items()],
        "animations": [convert_animation(name, tracks, bones, slots) for name, tracks in rig["animations"].items()],
    }
    text = json.dumps(skeleton, indent=1)
    text = re.sub(r"\[[^][{}]*\]", lambda key: json.dumps(json.loads(key[0])), text)  # one key to a line
    output("skeletons", f"{source.stem}.json").write_text(text + "\n")
    write_atlas(source.stem, {name: picture for name, (picture, _) in parts.items()})


def cut_parts(drawing, slots, resolution):
    """Each part's trimmed picture, and the box (left, top, right, bottom) that it covers in the drawing."""
    left, top, width, height = map(float, drawing.get("viewBox").split())
    width, height = math.ceil(width * resolution), math.ceil(height * resolution)
    drawing.attrib.update(
        width=str(width), height=str(height), viewBox=f"{left} {top} {width / resolution} {height / resolution}"
    )
    parts = {}
    for name in sorted({part for slot in slots.values() for part in slot["parts"]}):
        picture = svg.render(svg.isolate(drawing, name))
        box = picture.getchannel("A").getbbox()
        if not box or min(box[0], box[1], width - box[2], height - box[3]) == 0:
            raise ValueError(f"the part {name} is empty or reaches the edge of the viewBox")
        parts[name] = picture.crop(box), [origin + edge / resolution for origin, edge in zip((left, top) * 2, box)]
    return parts


def convert_bone(name, bones):
    bone = bones[name]
    if name == "root":
        return {"name": name}
    if list(bones).index(bone["parent"]) >= list(bones).index(name):
        raise ValueError(f"the bone {name} comes before its parent")
    (x, y), (parent_x, parent_y) = bone["at"], bones[bone["parent"]]["at"]
    converted = {"name": name, "parent": bone["parent"], "position": [round(x - parent_x, 2), round(parent_y - y, 2)]}
    if "rotation" in bone:
        converted["rotation"] = -bone["rotation"]
    return converted | {key: bone[key] for key in ("scale", "color", "opacity") if key in bone}


def convert_slot(name, slot, bones, parts):
    # A part that several slots share is drawn once, around the point that `drawn_at` names.
    x, y = slot.get("drawn_at", bones[slot["bone"]]["at"])
    attachments = {}
    for part in slot["parts"]:
        left, top, right, bottom = parts[part][1]
        attachments[part] = [round(value, 2) for value in (left - x, y - bottom, right - left, bottom - top)]
    shown = None if slot.get("hidden") else slot["parts"][0]
    return {"name": name, "bone": slot["bone"], "attachment": shown, "attachments": attachments}


def convert_animation(name, tracks, bones, slots):
    length, loops = tracks.pop("length"), tracks.pop("loop", False)
    converted = {"name": name, "length": length, "bones": {}, "slots": {}}
    for target, channels in tracks.items():
        for channel, keys in channels.items():
            if any(earlier[0] > later[0] for earlier, later in zip(keys, keys[1:])):
                raise ValueError(f"{name}: the keys of {target}.{channel} are out of order")
            keys = [convert_key(channel, key) for key in (close_loop(keys, length) if loops else keys)]
            if channel == "part" and target in slots and {part for _, part in keys} <= {None, *slots[target]["parts"]}:
                converted["slots"][target] = keys
            elif channel in ("position", "rotation", "scale", "color", "opacity") and target in bones:
                converted["bones"].setdefault(target, {})[channel] = keys
            else:
                raise ValueError(f"{name}: {target}.{channel} names something that the rig lacks")
    return converted


def close_loop(keys, length):
    """Repeats the last key before the start and the first after the end, so that the track runs on across the seam."""
    (first_time, *first), (last_time, *last) = keys[0], keys[-1]
    before = [[round(last_time - length, 4), *last]] if first_time > 0 else []
    after = [[round(first_time + length, 4), *first]] if last_time < length else []
    return before + keys + after


def convert_key(channel, key):
    time, first, *rest = key
    if channel == "position":
        return [time, first, -rest[0], *rest[1:]]
    if channel == "rotation":
        return [time, -first, *rest]
    if channel == "scale" and (not rest or isinstance(rest[0], str)):
        return [time, first, first, *rest]
    if channel == "part":
        return [time, first or None]
    return key


def write_atlas(stem, pictures):
    widest = max(picture.width for picture in pictures.values()) + 2 * PADDING
    layouts = [lay_out(pictures, width) for width in range(widest, widest + 640, 8)]
    size, places = min(layouts, key=lambda layout: layout[0][0] * layout[0][1])

    page = Image.new("RGBA", size)
    lines = [f"page {stem}.png {size[0]} {size[1]}"]
    for name, picture in pictures.items():
        page.paste(picture, places[name])
        lines.append(f"region {name} {places[name][0]} {places[name][1]} {picture.width} {picture.height}")
    page.save(output("skeletons", f"{stem}.png"), optimize=True)
    output("skeletons", f"{stem}.atlas").write_text("\n".join(lines) + "\n")


def lay_out(pictures, width):
    """Shelves of pictures, tallest first: the size of the page, and each picture's place on it."""
    x, y, bottom, places = PADDING, PADDING, PADDING, {}
    for name, picture in sorted(pictures.items(), key=lambda item: -item[1].height):
        if x + picture.width + PADDING > width:
            x, y = PADDING, bottom
        places[name] = x, y
        x += picture.width + PADDING
        bottom = max(bottom, y + picture.height + PADDING)
    return (width, bottom), places
