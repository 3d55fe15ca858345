"""Turns the layers of SVG sheets into pictures, layout files and sprite sheets."""
import collections
import json
import plistlib

from oven import Recipe, run, verbatim
from sheets import SVG, Cutout, Frame, open_sheet


def recipes(folder):
    sheets = [open_sheet(path.resolve()) for path in sorted(folder.rglob("*.svg"))]
    return [recipe for sheet in sheets for recipe in _pictures(sheet) + _atlases(sheet)] + _layouts(sheets)


def preview(path):
    """A whole sheet as a PNG, with all that it borrows from other sheets."""
    sheet = open_sheet(path.resolve())
    page = sheet.page()
    return _render(Cutout(sheet, sheet.root, page, (page.width, page.height)).text())


def _render(svg):
    return run("rsvg-convert", stdin=svg)


def _pictures(sheet):
    return [_picture(sheet, layer) for layer in sheet.having("data-export")]


def _picture(sheet, layer):
    if layer.tag != SVG + "g":
        raise sheet.error(layer, "only a group can be exported")
    frame = sheet.frame(layer)
    size = sheet.numbers(layer, "data-size", 2) if "data-size" in layer.attrib else (frame.width, frame.height)
    if any(side != int(side) or side < 1 for side in size):
        raise sheet.error(layer, "a picture's size must be whole pixels")
    svg = Cutout(sheet, layer, frame, size).text()
    return Recipe(layer.get("data-export"), sheet.place(layer), svg, lambda target: target.write_bytes(_render(svg)))


def _atlases(sheet):
    return [verbatim(layer.get("data-atlas"), sheet.place(layer), plistlib.dumps({"frames": _frames(sheet, layer)}))
            for layer in sheet.having("data-atlas")]


def _frames(sheet, layer):
    origin = sheet.frame(layer)
    frames = {}
    for part in sheet.having("data-sprite", within=layer):
        frame = sheet.frame(part)
        frame = frame._replace(x=frame.x - origin.x, y=frame.y - origin.y)
        frames[part.get("data-sprite")] = {key: int(value) for key, value in frame._asdict().items()}
    return frames


def _layouts(sheets):
    files = collections.defaultdict(dict)
    for sheet in sheets:
        for element in sheet.having("data-item"):
            for address in element.get("data-item").split():
                path, _, name = address.partition("#")
                if not name or name in files[path]:
                    raise sheet.error(element, f'"{address}" must be a new item, written as FILE#NAME')
                files[path][name] = _item(sheet, element)
    return [verbatim(path, path, json.dumps(items, indent=1).encode()) for path, items in files.items()]


def _item(sheet, element):
    """An element's place in the game's terms: its centre, from the bottom left of the page."""
    frame = _circle_frame(sheet, element) if element.tag == SVG + "circle" else sheet.frame(element)
    page = sheet.page()
    z = sheet.numbers(element, "data-z", 1)[0] if "data-z" in element.attrib else 0
    return {"x": frame.x + frame.width / 2 - page.x, "y": page.y + page.height - frame.y - frame.height / 2,
            "z": int(z), "width": frame.width, "height": frame.height}


def _circle_frame(sheet, circle):
    x, y, radius = (sheet.numbers(circle, key, 1)[0] for key in ("cx", "cy", "r"))
    return Frame(x - radius, y - radius, 2 * radius, 2 * radius)
