"""Packs rectangles into pages, tallest first, each at the lowest place of a skyline."""

import math


def pack(sizes, limit):
    """Yields (width, height, {index into sizes: (x, y)}) for each page; no page side exceeds `limit`."""
    waiting = sorted(range(len(sizes)), key=lambda index: (-sizes[index][1], -sizes[index][0]))
    while waiting:
        area = sum(sizes[index][0] * sizes[index][1] for index in waiting)
        widest = max(sizes[index][0] for index in waiting)
        width = min(limit, max(widest, 2 ** math.ceil(math.log2(math.sqrt(area)))))
        places = fill_page(sizes, waiting, width, limit)
        if len(places) < len(waiting) and width < limit:
            places = fill_page(sizes, waiting, limit, limit)
        waiting = [index for index in waiting if index not in places]
        right = max(x + sizes[index][0] for index, (x, _) in places.items())
        bottom = max(y + sizes[index][1] for index, (_, y) in places.items())
        yield right, bottom, places


def fill_page(sizes, order, page_width, page_height):
    skyline = [0] * page_width
    corners = {0}
    places = {}
    for index in order:
        width, height = sizes[index]
        y, x = min((max(skyline[x : x + width]), x) for x in corners if x + width <= page_width)
        if y + height > page_height:
            continue
        skyline[x : x + width] = [y + height] * width
        corners.add(x + width)
        places[index] = (x, y)
    return places
