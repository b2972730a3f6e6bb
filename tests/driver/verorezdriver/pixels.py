# SPDX-License-Identifier: GPL-3.0-or-later
"""Counting pixels, where only pixels tell: colours and pictures lit on a dark background.

Rectangles are (x, y, width, height) in the image's coordinates; the parts outside the
image count as no pixels."""

import math


def png(image):
    """The PNG bytes of an image, e.g. for Session.keep."""
    import io

    out = io.BytesIO()
    image.save(out, "PNG")
    return out.getvalue()


def _crop(image, rect):
    x, y, w, h = rect
    box = (max(0, x), max(0, y), min(image.width, x + w), min(image.height, y + h))
    if box[2] <= box[0] or box[3] <= box[1]:
        return None
    return image.crop(box).convert("RGB")


def distance(a, b):
    """How far apart two RGB colours are, from 0 (equal) to 1 (black against white)."""
    return math.sqrt(sum((p - q) ** 2 for p, q in zip(a, b)) / 3) / 255


def parse_colour(colour):
    if isinstance(colour, str):
        text = colour.lstrip("#")
        return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))
    return tuple(colour)


def count_near(image, rect, colour, tolerance):
    """Pixels within `tolerance` (0..1, see distance) of `colour` ('#RRGGBB' or a tuple)."""
    part = _crop(image, rect)
    if part is None:
        return 0
    want = parse_colour(colour)
    colours = part.getcolors(part.width * part.height)
    return sum(n for n, c in colours if distance(c, want) <= tolerance)


def count_lit(image, rect, threshold=0.15, exclude=()):
    """Pixels brighter than `threshold` (0..1 of white, by luminance), leaving out those that
    also lie in any of the rectangles `exclude` (where something else may be drawn)."""
    part = _crop(image, rect)
    if part is None:
        return 0
    x0, y0 = max(0, rect[0]), max(0, rect[1])
    for ex, ey, ew, eh in exclude:
        part.paste((0, 0, 0), (ex - x0, ey - y0, ex - x0 + ew, ey - y0 + eh))
    histogram = part.convert("L").histogram()
    return sum(histogram[int(threshold * 255) + 1:])


def crop_to(image, rect):
    """The part of the image in rect, for saving as evidence."""
    return _crop(image, rect)
