"""Clothes and ornaments as they lie in the bag: about 4 across, around the origin, facing +z. A part with `from` or
`until` belongs to those tiers."""

from Kit.People._parts import ball, barrel, both, box, dome, profile, rod, spike


def since(tier, *parts, until=10):
    return {"from": tier, "until": until, "parts": list(parts)}


def only(tier, *parts):
    return since(tier, *parts, until=tier)


def plate(outline, depth, at, color, **more):
    """An outline of (x, y) points that faces +z."""
    return {"extrude": outline, "depth": depth, "at": at, "color": color, **more}


def gem(radius, at, color="light", sides=6):
    return {"cone": [radius, radius * 0.8], "at": at, "turn": [90, 0, 0], "sides": sides, "color": color}


def wing(at, size, color="trim", **more):
    feathers = [[0, 0], [0.7, 0.05], [1.05, 0.4], [0.75, 0.4], [1.3, 0.85], [0.9, 0.8], [1.45, 1.5], [0.45, 0.95], [0, 0.5]]
    return plate(feathers, 0.16, at, color, scale=size, **more)


def ring(radius, thickness, at, color, **more):
    """A ring that faces +z."""
    return {"torus": [radius, thickness], "at": at, "turn": [90, 0, 0], "sides": 12, "color": color, **more}


def around_face(count, *parts, at):
    return {"at": at, "parts": [{"around": [count, "z"], "parts": list(parts)}]}


SLEEVE = {"at": [1.25, 1.15, 0], "turn": [0, 0, 17], "parts": [
    box([0.9, 2.3, 1], [0.2, -1, 0], "main*0.9", bevel=0.22), box([0.95, 0.36, 1.05], [0.2, -2.1, 0], "trim", bevel=0.1),
    since(4, box([1.02, 0.24, 1.1], [0.2, -1.2, 0], "light")),
    since(6, box([1.08, 0.75, 1.16], [0.2, -1.8, 0], "trim", bevel=0.18))]}

GARMENT = [
    box([2.3, 3, 1.35], [0, -0.1, 0], "main", bevel=0.28, taper=[1.14, 1]),
    box([2.34, 0.4, 1.4], [0, -1.5, 0], "shade", bevel=0.1),
    rod(0.58, 0.2, [0, 1.42, 0], "shade", 8),
    {"torus": [0.7, 0.22], "at": [0, 1.5, 0], "turn": [12, 0, 0], "sides": 8, "color": "trim"},
    both(SLEEVE),
    since(1, box([0.22, 2.7, 0.12], [0, -0.05, 0.69], "trim"), until=4),
    only(1, both(box([0.16, 0.6, 0.1], [0.68, -0.75, 0.69], "trim", turn=[0, 0, -25]))),
    since(2, both(box([0.62, 0.62, 0.26], [0.6, -0.8, 0.78], "trim", bevel=0.08)), until=4),
    only(2, both(box([0.62, 0.55, 0.2], [0.62, 0.55, 0.72], "trim", bevel=0.06)),
         dome([1.05, 0.95, 0.7], [0, 1.3, -0.55], "main*0.8")),
    since(3, box([1.9, 1.2, 0.3], [0, 0.45, 0.72], "shade", bevel=0.12), until=4),
    only(3, gem(0.32, [0.5, 0.5, 0.98], "#FFD24A", 5), box([0.6, 0.16, 0.1], [-0.45, 0.55, 0.9], "trim")),
    only(4, box([0.22, 1, 0.1], [0, 0.45, 0.88], "light", turn=[0, 0, -28], row=[3, 0.55, 0, 0])),
    since(4, both(dome([0.85, 0.7, 0.8], [1.45, 0.95, 0], "trim", turn=[0, 0, -22]))),
    since(5, plate([[-1.1, 1], [-0.4, 0.85], [0.4, 0.85], [1.1, 1], [1.05, 0], [0, -0.5], [-1.05, 0]], 0.4, [0, 0.1, 0.75],
                   "trim", bevel=0.14),
          box([1.2, 0.24, 0.2], [0, -0.85, 0.7], "shade", row=[2, 0, 0.34, 0]), gem(0.42, [0, 0.35, 1.1])),
    since(6, box([0.7, 0.55, 0.2], [0, -1.5, 0.74], "trim", bevel=0.08),
          both(box([0.9, 0.75, 1.3], [0.82, -1.95, 0], "main*0.9", turn=[0, 0, 14], bevel=0.12))),
    only(6, box([3, 3.7, 0.16], [0, -0.5, -0.8], "#D62F5B", taper=[0.7, 1])),
    since(7, both(spike(0.3, 1.1, [1.55, 1.45, 0], [0, 0, -22], "light"),
                  spike(0.25, 0.8, [1.9, 1.2, 0], [0, 0, -58], "light")), until=8),
    since(8, both(plate([[0, 0], [0.5, 0], [0.75, 1], [0, 0.55]], 0.9, [0.5, 1.3, -0.15], "main"),
                  box([0.14, 1.1, 0.1], [0.88, -0.75, 0.68], "light"))),
    since(9, both(wing([1, 0.9, -0.75], 1.2))),
    since(10, ring(1.15, 0.1, [0, 2, -0.7], "light"), ring(0.55, 0.08, [0, 0.35, 1], "main")),
]

LEG = {"at": [0.6, 1.2, 0], "turn": [0, 0, 7], "parts": [
    box([1.05, 3.2, 1.1], [0, -1.55, 0], "main", bevel=0.22, taper=1.14),
    box([1.12, 0.4, 1.18], [0, -3.1, 0], "trim", bevel=0.1),
    only(1, box([0.16, 2.7, 0.1], [0.3, -1.5, 0.6], "trim")),
    since(2, box([0.4, 0.85, 0.8], [0.65, -0.85, 0.1], "trim", bevel=0.1), until=5),
    since(3, box([0.82, 0.8, 0.36], [0, -1.75, 0.58], "shade", bevel=0.15), until=4),
    only(4, box([1.14, 0.2, 1.2], [0, -2.55, 0], "light")),
    since(5, plate([[-0.5, 0.3], [0, 0.6], [0.5, 0.3], [0.42, -0.35], [0, -0.65], [-0.42, -0.35]], 0.4, [0, -1.7, 0.6],
                   "trim", bevel=0.12), gem(0.24, [0, -1.7, 0.88])),
    since(6, box([0.7, 1.25, 1.3], [0.5, -0.45, 0], "trim", bevel=0.16, turn=[0, 0, 12])),
    since(7, spike(0.24, 0.9, [0.45, -1.75, 0.2], [0, 0, -55], "light")),
    since(8, box([0.16, 0.55, 0.1], [0, -2.6, 0.56], "light", row=[2, 0.4, 0, 0]),
          box([0.14, 0.8, 0.1], [-0.15, -0.65, 0.62], "light")),
    since(9, wing([0.45, -3.15, 0], 0.72)),
    since(10, {"torus": [0.88, 0.08], "at": [0, -2.55, 0], "sides": 10, "color": "light"})]}

PANTS = [
    box([2.3, 1, 1.25], [0, 1.3, 0], "main", bevel=0.2), box([2.4, 0.45, 1.35], [0, 1.75, 0], "shade", bevel=0.1),
    box([0.62, 0.55, 0.16], [0, 1.75, 0.7], "trim", bevel=0.06), since(3, gem(0.2, [0, 1.75, 0.84])), both(LEG),
    since(6, plate([[-0.42, 0], [0.42, 0], [0.3, -0.8], [0, -1.1], [-0.3, -0.8]], 0.16, [0, 1.45, 0.7], "shade")),
]

SHOE = [{"at": [0, -1.3, -0.2], "parts": [
    box([1.6, 0.45, 3.7], [0, 0.1, 0.2], "trim", bevel=0.16), box([1.5, 0.16, 3.5], [0, -0.16, 0.2], "shade"),
    profile([[-1.5, 0.3], [1.9, 0.3], [1.85, 0.85], [0.9, 1.2], [0.05, 1.9], [-1.45, 1.9]], 1.45, "main", bevel=0.2),
    box([1.5, 0.65, 0.9], [0, 0.62, 1.55], "trim", bevel=0.24),
    since(1, box([1, 0.14, 0.18], [0, 1.55, 0.52], "trim", turn=[38, 0, 0], row=[3, 0, -0.23, 0.28]), until=4),
    only(1, box([1.3, 0.3, 1.45], [0, 1.95, -0.7], "trim", bevel=0.12), box([0.9, 0.1, 1], [0, 2.08, -0.7], "shade"),
         rod(0.36, 1.52, [0, 1.15, -0.75], "light", 8, turn=[0, 0, 90])),
    since(2, box([1.42, 1.3, 1.55], [0, 2.2, -0.7], "main", bevel=0.2),
          box([1.62, 0.45, 1.75], [0, 2.8, -0.7], "trim", bevel=0.15), box([1.1, 0.1, 1.2], [0, 3, -0.7], "shade")),
    since(3, box([1.54, 0.32, 1.68], [0, 1.95, -0.7], "shade"), box([1.62, 0.42, 0.42], [0, 1.95, -0.6], "light")),
    since(4, box([1.7, 0.3, 0.42], [0, -0.25, 0.2], "shade", row=[5, 0, 0, 0.75]),
          box([1.56, 0.8, 0.7], [0, 0.7, -1.25], "trim", bevel=0.14)),
    since(5, box([1.2, 0.3, 1.3], [0, 1.55, 0.6], "trim", turn=[38, 0, 0], bevel=0.12),
          box([1.15, 1.5, 0.32], [0, 2.6, 0.18], "trim", turn=[6, 0, 0], bevel=0.14)),
    since(6, rod(0.42, 1.6, [0, 1.05, -0.3], "trim", 8, turn=[0, 0, 90]),
          rod(0.24, 1.7, [0, 1.05, -0.3], "light", turn=[0, 0, 90])),
    since(7, spike(0.28, 0.9, [0, 0.8, 1.75], [55, 0, 0], "light"), spike(0.3, 0.9, [0, 3.2, 0.25], [12, 0, 0], "light")),
    since(8, box([1.66, 0.14, 3.1], [0, 0.12, 0.2], "light"), barrel(0.42, 0.6, [0, 0.8, -1.8], "shade", sides=8),
          spike(0.34, 0.8, [0, 0.8, -2.1], [-90, 0, 0], "light", 6)),
    since(9, both(wing([0.86, 1.7, -0.7], 1.25, turn=[0, 80, 0]))),
    since(10, {"torus": [1.3, 0.09], "at": [0, 2.35, -0.7], "turn": [-10, 0, 0], "sides": 12, "color": "light"}),
]}]


def stone(radius, sides):
    """A cut stone on top of the band."""
    cut = [[radius * 0.5, 0], [radius, radius * 0.55], [radius * 0.62, radius * 1.1], [0, radius * 1.1]]
    return {"lathe": cut, "on": [0, 1.15, 0], "sides": sides, "color": "stone"}


RING = [
    ring(1.3, 0.3, [0, -0.5, 0], "main"),
    only(1, box([1.1, 0.6, 0.85], [0, 0.85, 0], "trim", bevel=0.2), ball(0.3, [0, 1.15, 0], "stone", 6)),
    only(2, rod(0.8, 0.55, [0, 0.95, 0], "trim", 8, bevel=0.12), dome([0.55, 0.45, 0.55], [0, 1.2, 0], "stone")),
    since(3, rod(0.55, 0.55, [0, 1, 0], "trim", 8, taper=1.45)),
    only(3, stone(0.8, 6)), only(4, stone(0.95, 4)), since(5, stone(1, 8), until=6), since(8, stone(1.1, 6)),
    since(4, both(box([0.75, 0.7, 0.8], [0.92, 0.45, 0], "trim", turn=[0, 0, -42], bevel=0.14))),
    since(5, both(ball(0.28, [1.15, 0.72, 0.1], "light", 6))),
    since(6, {"around": 6, "parts": [spike(0.2, 0.9, [0.72, 1.1, 0], [0, 0, -28], "trim")]}),
    only(7, spike(0.6, 1.7, [0, 1.2, 0], [0, 0, 0], "stone", 5),
         both(spike(0.36, 1.3, [0.4, 1.2, 0], [0, 0, -32], "main", 5))),
    since(8, ring(1.3, 0.1, [0, -0.5, 0.27], "light"), both(spike(0.26, 0.7, [1.5, -0.5, 0], [0, 0, -90], "trim"))),
    since(9, both(wing([0.95, 0.55, -0.1], 0.95))),
    since(10, {"torus": [1.45, 0.08], "at": [0, 1.9, 0], "turn": [8, 0, 12], "sides": 14, "color": "light"}),
]

HANDS = [box([0.14, 0.8, 0.08], [-0.2, 0.3, 1.26], "hand", turn=[0, 0, 32]),
         box([0.16, 0.6, 0.08], [0.24, 0.12, 1.26], "hand", turn=[0, 0, -62]), ball(0.15, [0, 0, 1.26], "hand", 6)]

WATCH = [
    {"at": [0, 0, -0.55], "scale": [1, 1.2, 0.85],
     "parts": [{"around": [12, "x"], "parts": [box([1.25, 0.24, 0.9], [0, 1.6, 0], "strap", bevel=0.07)]}]},
    box([1.45, 2.9, 0.4], [0, 0, 0.65], "trim", bevel=0.14),
    only(1, box([2.1, 2.1, 0.6], [0, 0, 0.9], "main", bevel=0.26), box([1.5, 1.2, 0.1], [0, 0, 1.2], "shade"),
         box([0.2, 0.7, 0.1], [0, 0, 1.24], "light", row=[3, 0.42, 0, 0])),
    only(4, box([2.5, 2.4, 0.6], [0, 0, 0.85], "main", bevel=0.28)),
    since(2, barrel(1.25, 0.6, [0, 0, 0.85], "main", sides=12, bevel=0.14), barrel(0.95, 0.1, [0, 0, 1.16], "dial", sides=12),
          around_face(4, box([0.12, 0.22, 0.06], [0, 0.78, 0], "hand"), at=[0, 0, 1.22]), *HANDS,
          both(rod(0.24, 0.4, [1.35, 0, 0.85], "trim", turn=[0, 0, 90]))),
    since(3, ring(1.04, 0.13, [0, 0, 1.18], "trim")),
    since(4, both(box([0.36, 0.36, 0.36], [1.15, 0.85, 0.9], "light", turn=[0, 0, 36], mirror="y"))),
    since(5, around_face(8, box([0.36, 0.3, 0.4], [0, 1.28, 0], "trim"), at=[0, 0, 0.9]), until=6),
    since(6, gem(0.34, [0, 1.65, 0.9]), gem(0.34, [0, -1.65, 0.9])),
    only(7, around_face(6, spike(0.36, 0.95, [0, 1.1, 0], [0, 0, 0], "main"), at=[0, 0, 0.85])),
    since(8, ring(1.36, 0.09, [0, 0, 1.05], "light")),
    only(8, both(plate([[0, -0.7], [0.9, 0.2], [0.7, 1.3], [0.45, 0.5], [0, 0.5]], 0.2, [1.15, 0, 0.75], "trim"))),
    only(9, around_face(12, spike(0.24, 0.65, [0, 1.25, 0], [0, 0, 0], "main"), at=[0, 0, 0.85])),
    since(9, both(wing([1.1, -0.3, 0.6], 1))),
    since(10, ring(0.62, 0.05, [0, 0, 1.45], "light"), ring(1.85, 0.06, [0, 0, 0.9], "light")),
]
