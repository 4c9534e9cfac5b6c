"""SVG pictures to PNG atlases.

A picture's size in pixels is its root's width and height. The root may also carry
  data-slice="l t r b"   nine-slice borders in pixels
  data-pivot="x y"       0 to 1, y up; the centre by default
  data-atlas="name"      the atlas to join, in place of the default
  data-big="224"         also bake it that many pixels wide, as <name>_big
By default the gameplay pictures share one atlas, the common UI packages another, and every other package has
its own, so a screen draws from few textures and its first opening loads little. Backgrounds stand alone.
"""

import base64
import subprocess
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, replace
from pathlib import Path
from xml.etree import ElementTree

from job import BakeError, Job, resource, write
from packing import pack

MAX_ATLAS_SIDE = 2048
MAX_SHARED_SIDE = 1024
# Around each picture: one pixel that repeats its edge, so filtering never picks up a neighbour, and one clear.
PADDING = 2
COMMON_PACKAGES = {"A000_common", "A001_commonModule"}
RENDER_THREADS = 3


@dataclass
class Picture:
    file: Path
    path: str
    width: int
    height: int
    pivot: list
    slice: list
    atlas: str

    def inputs(self):
        return [self.path, self.file]

    def entry(self, file, x, y):
        rect = [x, y, self.width, self.height]
        return resource(self.path, "sprite", file, rect=rect, pivot=self.pivot, slice=self.slice)


def plan(context):
    atlases = defaultdict(list)
    for picture in (picture for source in context.sources("art", "*.svg") for picture in read_pictures(*source)):
        if max(picture.width, picture.height) > MAX_SHARED_SIDE:
            yield lone_picture(picture)
        else:
            atlases[picture.atlas].append(picture)
    for name, pictures in atlases.items():
        yield atlas(context.cache, name, pictures)


def read_pictures(file, path):
    try:
        root = ElementTree.parse(file).getroot()
        width, height = (numbers(root, side, "", 1, int)[0] for side in ("width", "height"))
        pivot = numbers(root, "data-pivot", "0.5 0.5", 2, float)
        left, top, right, bottom = borders = numbers(root, "data-slice", "0 0 0 0", 4, int)
        (big,) = numbers(root, "data-big", "0", 1, int)
    except (ElementTree.ParseError, ValueError) as error:
        raise BakeError(file, error) from error
    if left + right >= width or top + bottom >= height:
        raise BakeError(file, "width and height must be positive and leave a middle between the slice borders")
    picture = Picture(file, path, width, height, pivot, borders, root.get("data-atlas") or default_atlas(path))
    yield picture
    if big:
        big_borders = [border * big // width for border in borders]
        yield replace(picture, path=path + "_big", width=big, height=height * big // width, slice=big_borders)


def numbers(root, attribute, default, count, convert):
    words = root.get(attribute, default).split()
    if len(words) != count:
        raise ValueError(f"{attribute} needs {count} number(s)")
    return [convert(word) for word in words]


def default_atlas(path):
    parts = path.split("/")
    if parts[0] != "UI" or len(parts) < 3:
        return "gameplay"
    return "common" if parts[1] in COMMON_PACKAGES else parts[1]


def render(source, *arguments, document=None):
    result = subprocess.run(["rsvg-convert", *arguments], input=document, capture_output=True)
    if result.returncode != 0:
        raise BakeError(source, result.stderr.decode(errors="replace").strip())
    return result.stdout


def lone_picture(picture):
    name = f"pictures/{picture.path}.png"

    def make(folder):
        size = ["--width", str(picture.width), "--height", str(picture.height)]
        write(folder, name, render(picture.file, *size, picture.file.resolve()))
        return [picture.entry(name, 0, 0)]

    return Job(picture.file, picture.inputs(), make)


def atlas(cache, name, pictures):
    def cached_png(picture):
        folder, (entry,) = cache.fetch(lone_picture(picture))
        return (folder / entry["file"]).read_bytes()

    def make(folder):
        with ThreadPoolExecutor(RENDER_THREADS) as threads:
            pngs = list(threads.map(cached_png, pictures))
        sizes = [(picture.width + 2 * PADDING, picture.height + 2 * PADDING) for picture in pictures]
        entries = []
        for page, (width, height, places) in enumerate(pack(sizes, MAX_ATLAS_SIDE)):
            file = f"atlases/{name}_{page}.png"
            parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">']
            for index, (x, y) in places.items():
                parts.append(place(index, pictures[index], pngs[index], x + PADDING, y + PADDING))
                entries.append(pictures[index].entry(file, x + PADDING, y + PADDING))
            parts.append("</svg>")
            write(folder, file, render(file, "--unlimited", document="\n".join(parts).encode()))
        return entries

    inputs = [name, Path(__file__).with_name("packing.py")]
    inputs += [item for picture in pictures for item in picture.inputs()]
    return Job(pictures[0].file.parent, inputs, make)


def place(index, picture, png, x, y):
    """SVG that draws a rendered picture at (x, y), pixel for pixel, with its edges and corners repeated once."""
    width, height = picture.width, picture.height
    data = base64.b64encode(png).decode()
    parts = [f'<defs><image id="p{index}" width="{width}" height="{height}" href="data:image/png;base64,{data}"/></defs>']
    # (where it goes, where it comes from, how long it is) along each axis.
    columns = [(x - 1, 0, 1), (x, 0, width), (x + width, width - 1, 1)]
    rows = [(y - 1, 0, 1), (y, 0, height), (y + height, height - 1, 1)]
    for to_x, from_x, w in columns:
        for to_y, from_y, h in rows:
            window = f'x="{to_x}" y="{to_y}" width="{w}" height="{h}" viewBox="{from_x} {from_y} {w} {h}"'
            parts.append(f'<svg {window}><use href="#p{index}"/></svg>')
    return "".join(parts)
