"""Pictures for recipes. Keeps to what the game's SVG reader draws: shapes, strokes and gradients."""

import contextlib
import math
from typing import NamedTuple

from yamltext import number

BACKDROP, PANEL, INSET = "#0E1326", "#1C2547", "#131A35"
WHITE, QUIET = "#F4F6FF", "#9AA6D1"
GOLD, BLUE, GREEN, RED = "#FFB627", "#3D8BFF", "#35D07F", "#FF4D5E"
PURPLE, TEAL, ORANGE, PINK, STEEL, WOOD = "#A864FF", "#2BD9D0", "#FF8A2B", "#FF6FB5", "#B4C0DC", "#B9733A"
QUALITY = {1: GREEN, 2: BLUE, 3: PURPLE, 4: GOLD, 5: RED}
INK = "#141833"


def mix(first, second, share):
    """The colour `share` of the way from `first` to `second`; all are "#RRGGBB"."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex().upper()


def lighter(colour, share=0.35):
    return mix(colour, "#FFFFFF", share)


def darker(colour, share=0.3):
    return mix(colour, "#1A1040", share)


class Gradient(NamedTuple):
    """A fill through evenly spaced colours ("#RRGGBB" or "#RRGGBBAA"), `way` being down, right or out."""

    colours: tuple
    way: str = "down"


def shaded(colour):
    """The colour lit from above."""
    return Gradient((lighter(colour, 0.3), colour, darker(colour, 0.2)))


def around(cx, cy, radii, count, turn=0):
    """`count` points clockwise from the top, their distance cycling through `radii`: a polygon or a star."""
    angles = (math.radians(turn + 360 * i / count) for i in range(count))
    return [
        (cx + radii[i % len(radii)] * math.sin(a), cy - radii[i % len(radii)] * math.cos(a))
        for i, a in enumerate(angles)
    ]


class Drawing:
    """Shapes painted in order. Extra keywords become attributes: opacity=0.5, stroke=INK, stroke_width=2."""

    def __init__(self, width, height, border=None, grid=None):
        """`border` is the nine-slice (left, top, right, bottom); `grid` the drawing units, if not pixels."""
        self._root = {"width": width, "height": height, "viewBox": _numbers((0, 0, *(grid or (width, height))))}
        if border:
            self._root["data-border"] = _numbers(border)
        self._gradients = {}
        self._shapes = []
        self._transforms = []

    def rect(self, x, y, width, height, fill, radius=0, **style):
        self._shape("rect", {"x": x, "y": y, "width": width, "height": height, "rx": radius}, fill, style)

    def circle(self, cx, cy, radius, fill, **style):
        self._shape("circle", {"cx": cx, "cy": cy, "r": radius}, fill, style)

    def ellipse(self, cx, cy, rx, ry, fill, **style):
        self._shape("ellipse", {"cx": cx, "cy": cy, "rx": rx, "ry": ry}, fill, style)

    def polygon(self, points, fill, **style):
        self._shape("polygon", {"points": " ".join(map(_numbers, points))}, fill, style)

    def star(self, cx, cy, outer, inner, fill, tips=5, **style):
        self.polygon(around(cx, cy, (outer, inner), 2 * tips), fill, **style)

    def path(self, outline, fill, **style):
        self._shape("path", {"d": outline}, fill, style)

    def line(self, outline, colour, width, **style):
        """A round-ended stroke along path data."""
        self._shape("path", {"d": outline}, "none", {"stroke": colour, "stroke_width": width, **style})

    @contextlib.contextmanager
    def placed(self, x=0, y=0, turn=0, scale=1, about=(0, 0)):
        """Inside the block shapes are scaled and turned (clockwise, degrees) about a point, then moved."""
        self._transforms.append(
            f"translate({_numbers((x + about[0], y + about[1]))}) rotate({number(turn)}) "
            f"scale({number(scale)}) translate({_numbers((-about[0], -about[1]))})"
        )
        yield self
        self._transforms.pop()

    def __str__(self):
        gradients = "".join(_gradient(name, gradient) for gradient, name in self._gradients.items())
        body = "\n".join([f"<defs>{gradients}</defs>", *self._layers()])
        return f'<svg xmlns="http://www.w3.org/2000/svg" {_attributes(self._root)}>\n{body}\n</svg>\n'

    def _layers(self):
        return self._shapes

    def _shape(self, tag, geometry, fill, style):
        self._shapes.append(self._element(tag, geometry, fill, style))

    def _element(self, tag, geometry, fill, style):
        if isinstance(fill, Gradient):
            gradient = Gradient(tuple(fill.colours), fill.way)
            fill = f"url(#{self._gradients.setdefault(gradient, f'g{len(self._gradients)}')})"
        attributes = {**geometry, "fill": fill}
        if "stroke" in style:
            attributes |= {"stroke_linejoin": "round", "stroke_linecap": "round"}
        if self._transforms:
            attributes["transform"] = " ".join(self._transforms)
        return f"<{tag} {_attributes(attributes | style)}/>"


class Icon(Drawing):
    """A bold picture on a 128 x 128 grid (keep inside 8 to 120), with a dark outline around the whole.

    Each shape gets a thin dark edge and joins the outline; flat=True paints it bare, for facets and shine.
    """

    _EDGE = 3
    _OUTLINE = 10

    def __init__(self, size=128):
        super().__init__(size, size, grid=(128, 128))
        self._silhouette = []

    def placed(self, x=0, y=0, turn=0, scale=1, about=(64, 64)):
        return super().placed(x, y, turn, scale, about)

    def shine(self, outline, width=5):
        self.line(outline, "#FFFFFF", width, opacity=0.7, flat=True)

    def sparkle(self, cx, cy, radius, colour="#FFFFFF"):
        self.star(cx, cy, radius, radius * 0.3, colour, tips=4, flat=True)

    def _layers(self):
        return self._silhouette + self._shapes

    def _shape(self, tag, geometry, fill, style):
        if not style.pop("flat", False):
            width = style.get("stroke_width", 0)
            ink = "none" if fill == "none" else INK
            self._silhouette.append(self._element(tag, geometry, ink, _inked(width + self._OUTLINE)))
            if "stroke" in style:
                super()._shape(tag, geometry, "none", _inked(width + 2 * self._EDGE))
            else:
                style = _inked(self._EDGE) | style
        super()._shape(tag, geometry, fill, style)


def _inked(width):
    return {"stroke": INK, "stroke_width": width}


def _numbers(values):
    return " ".join(number(round(value, 2)) for value in values)


def _attributes(attributes):
    texts = {name: value if isinstance(value, str) else number(value) for name, value in attributes.items()}
    return " ".join(f'{name.replace("_", "-")}="{text}"' for name, text in texts.items())


def _gradient(name, gradient):
    tag, placement = {
        "down": ("linearGradient", 'x1="0%" y1="0%" x2="0%" y2="100%"'),
        "right": ("linearGradient", 'x1="0%" y1="0%" x2="100%" y2="0%"'),
        "out": ("radialGradient", 'cx="50%" cy="50%" r="50%"'),
    }[gradient.way]
    stops = "".join(
        f'<stop offset="{number(i / (len(gradient.colours) - 1))}" stop-color="{colour[:7]}" '
        f'stop-opacity="{number(int(colour[7:] or "FF", 16) / 255)}"/>'
        for i, colour in enumerate(gradient.colours)
    )
    return f'<{tag} id="{name}" {placement}>{stops}</{tag}>'
