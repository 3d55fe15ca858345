"""Reads SVG sheets, and cuts self-contained drawings out of them."""
import copy
import functools
import os
import re
from typing import NamedTuple

from lxml import etree

from oven import BakeError

SVG = "{http://www.w3.org/2000/svg}"
HREFS = ("href", "{http://www.w3.org/1999/xlink}href")
URL = re.compile(r"url\(([^#)]*)#([^)]+)\)")
HIDDEN = re.compile(r"display\s*:\s*none;?")
INHERITED = re.compile(r"fill|stroke|font|color|text-anchor|paint-order")


class Frame(NamedTuple):
    x: float
    y: float
    width: float
    height: float


class Sheet:
    def __init__(self, path):
        self.path = path
        self.name = os.path.relpath(path)
        try:
            self.root = etree.parse(str(path), etree.XMLParser(remove_comments=True)).getroot()
        except (OSError, etree.XMLSyntaxError) as error:
            raise BakeError(f"{self.name}: {error}") from None
        self.ids = {}
        for element in self.having("id"):
            if self.ids.setdefault(element.get("id"), element) is not element:
                raise self.error(element, f'the id "{element.get("id")}" is used twice')

    def having(self, attribute, within=None):
        return (self.root if within is None else within).xpath(f".//*[@{attribute}]")

    def place(self, element):
        """The file, line and layer of an element."""
        layers = element.xpath("ancestor-or-self::*[@data-export or @data-item]")
        layer = layers[-1] if layers else element
        name = layer.get("data-export") or layer.get("data-item") or layer.get("id") or etree.QName(layer).localname
        return f'{self.name}:{element.sourceline}: layer "{name}"'

    def error(self, element, message):
        return BakeError(f"{self.place(element)}: {message}")

    def numbers(self, element, attribute, count):
        try:
            numbers = [float(word) for word in element.get(attribute, "").split()]
        except ValueError:
            numbers = []
        if len(numbers) != count:
            raise self.error(element, f"{attribute} must be {count} number(s)")
        return numbers

    def frame(self, element, attribute="data-frame"):
        frame = Frame(*self.numbers(element, attribute, 4))
        if frame.width <= 0 or frame.height <= 0:
            raise self.error(element, f"{attribute} is empty")
        return frame

    def page(self):
        return self.frame(self.root, "viewBox")


@functools.cache
def open_sheet(path):
    return Sheet(path)


class Cutout:
    """An SVG document that holds one element of a sheet and all that it refers to, in whichever file."""

    def __init__(self, sheet, element, frame, size):
        self.root = etree.Element(SVG + "svg", nsmap={None: SVG[1:-1]}, attrib={
            "width": f"{size[0]:g}", "height": f"{size[1]:g}", "viewBox": " ".join(f"{n:g}" for n in frame),
            "preserveAspectRatio": "none", "stroke-linejoin": "round", "stroke-linecap": "round"})
        self.defs = etree.SubElement(self.root, SVG + "defs")
        self.names = {}
        drawing = self._copy(sheet, element)
        drawing.tag = SVG + "g"
        drawing.attrib.pop("transform", None)
        self._surroundings(sheet, element).append(drawing)

    def text(self):
        return etree.tostring(self.root)

    def _surroundings(self, sheet, element):
        """A group with the style that the element inherits on its sheet."""
        inherited = {}
        for ancestor in reversed(list(element.iterancestors())):
            inherited.update((key, value) for key, value in ancestor.items() if INHERITED.match(key))
        style = {key: self._inline_urls(sheet, element, value) for key, value in inherited.items()}
        return etree.SubElement(self.root, SVG + "g", style)

    def _copy(self, sheet, element):
        twin = copy.deepcopy(element)
        twin.tail = None
        _reveal(twin)
        for original, node in zip(element.iter(etree.Element), twin.iter(etree.Element)):
            node.attrib.pop("id", None)
            for key, value in node.items():
                if key in HREFS:
                    file, _, name = value.partition("#")
                    node.set(key, "#" + self._inline(sheet, original, file, name))
                elif "url(" in value:
                    node.set(key, self._inline_urls(sheet, original, value))
        return twin

    def _inline_urls(self, sheet, user, value):
        return URL.sub(lambda match: f"url(#{self._inline(sheet, user, *match.groups())})", value)

    def _inline(self, sheet, user, file, name):
        """Brings a referenced element into this document, and returns its id here."""
        path = (sheet.path.parent / file).resolve() if file else sheet.path
        if (path, name) not in self.names:
            source = open_sheet(path) if path.is_file() else None
            if source is None or name not in source.ids:
                raise sheet.error(user, f'"{file}#{name}" does not exist')
            self.names[path, name] = f"d{len(self.names)}"
            twin = self._copy(source, source.ids[name])
            if twin.get("data-export"):
                twin.attrib.pop("transform", None)
            twin.set("id", self.names[path, name])
            self.defs.append(twin)
        return self.names[path, name]


def _reveal(element):
    """A layer may be hidden on its sheet, where it would cover its alternatives."""
    element.attrib.pop("display", None)
    if "style" in element.attrib:
        element.set("style", HIDDEN.sub("", element.get("style")))
