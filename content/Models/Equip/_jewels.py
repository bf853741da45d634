"""Jewels, about 4 across and facing +z. Each family has a cut of its own, and each tier a richer setting."""

from _wear import around_face, both, only, since, spike, wing

# family: (facets, the stone's width and height as factors, its roll)
CUTS = {"Ruby": (6, 1, 1, 0), "Emerald": (4, 1.12, 1.12, 45), "Sapphire": (5, 1.05, 1.05, 0), "Topaz": (3, 1.25, 1.25, 0),
        "Amethyst": (4, 0.9, 1.3, 0), "Moonstone": (10, 0.85, 1.1, 0)}


def jewel(family):
    sides, width, height, roll = CUTS[family]

    def cut(profile, color, **more):
        shape = {"lathe": profile, "on": [0, 0, 0], "sides": sides, "color": color, **more}
        upright = {"parts": [shape], "turn": [90, 0, 0], "at": [0, 0, profile[0][1]]}
        return {"scale": [width, height, 1], "parts": [{"turn": [0, 0, roll], "parts": [upright]}]}

    def setting(color):
        return cut([[0, -0.25], [1.7, -0.25], [1.7, 0.1], [1.5, 0.25], [0, 0.25]], color)

    shard = {"lathe": [[0, 0], [0.62, 0.6], [0.7, 2], [0, 2.9]], "on": [0, 0, 0], "sides": min(sides, 6), "color": "stone",
             "top": "shine"}
    return [
        only(1, *({"parts": [shard], "at": [x, -1.4, z], "turn": [0, 0, lean], "scale": scale}
                  for x, z, lean, scale in ((0, 0, -8, 1.1), (-0.25, 0.3, 38, 0.68), (0.3, 0.3, -48, 0.55)))),
        since(2, cut([[0, -0.8], [1.35, 0], [1.35, 0.25], [0.75, 0.75], [0, 0.75]], "stone"),
              cut([[0, 0.74], [0.72, 0.74], [0.66, 0.8], [0, 0.8]], "shine")),
        only(3, setting("silver")),
        since(4, setting("gold"), around_face(8, spike(0.34, 1, [0, 1.2, 0], [0, 0, 0], "gold"), at=[0, 0, -0.05])),
        since(5, both(wing([1, -0.4, -0.2], 1.25, "wing"))),
        since(6, {"extrude": [[-0.8, 0], [0.8, 0], [1.1, 1.1], [0.5, 0.6], [0, 1.35], [-0.5, 0.6], [-1.1, 1.1]],
                  "depth": 0.5, "at": [0, 1.5, 0.2], "color": "gold", "bevel": 0.08},
              {"sphere": 0.22, "at": [0, 1.9, 0.5], "sides": 6, "color": "shine"}),
    ]
