"""Held weapons, with the grip at the origin: guns point along +z, the rest along +y. Each is a model, and a template
whose children "Muzzle" and "BulletShell" mark where shots and shells come out."""

from recipe import asset

from _parts import ball, barrel, both, box, model, profile, rod, spike

GRIP = box([0.36, 0.95, 0.46], [0, -0.05, 0], "dark", turn=[14, 0, 0])
STOCK = profile([[-1.5, 0.75], [-0.3, 0.8], [-0.3, 0.3], [-1.5, -0.15]], 0.42, "gunTrim")


def body(length, height=0.7, width=0.56):
    return box([width, height, length], [0, 0.6, length / 2 - 0.45], "gun", bevel=0.13)


def glowing(length, z, width=0.6):
    return box([width, 0.14, length], [0, 0.64, z], "light")


# name: (parts, the muzzle's y and z)
WEAPONS = {
    "None": ([], (0, 0.5)),
    "Pistol": ([GRIP, body(2.1), barrel(0.2, 0.5, [0, 0.62, 1.8], "dark"), glowing(1.0, 0.8),
                box([0.3, 0.16, 1.5], [0, 1.0, 0.55], "gunTrim")], (0.62, 2.1)),
    "Smg": ([GRIP, body(2.3, 0.85), barrel(0.2, 0.9, [0, 0.66, 2.2], "dark"), glowing(1.1, 0.9),
             box([0.3, 1.3, 0.4], [0, -0.3, 1.05], "gunTrim")], (0.66, 2.7)),
    "Rifle": ([GRIP, STOCK, body(3, 0.8), glowing(1.4, 1.4), barrel(0.17, 1.2, [0, 0.64, 3], "dark"),
               barrel(0.29, 0.45, [0, 0.64, 3.6], "gunTrim"),
               box([0.34, 1.0, 0.55], [0, -0.15, 0.85], "dark", turn=[-16, 0, 0]),
               box([0.3, 0.24, 1.5], [0, 1.1, 0.9], "gunTrim")], (0.64, 3.9)),
    "Shotgun": ([GRIP, {**STOCK, "color": "wood"}, body(1.6, 0.8, 0.8),
                 both(barrel(0.27, 2.3, [0.25, 0.72, 2.2], "metal")),
                 box([0.85, 0.42, 1.2], [0, 0.36, 1.8], "wood"), box([1.12, 0.62, 0.24], [0, 0.72, 3.1], "gunTrim")],
                (0.72, 3.4)),
    "Sniper": ([GRIP, STOCK, body(2.8, 0.6), barrel(0.16, 3, [0, 0.62, 3.7], "metal"),
                box([0.6, 0.36, 0.6], [0, 0.62, 5.2], "gunTrim"),
                barrel(0.28, 1.4, [0, 1.2, 1.2], "dark"), barrel(0.32, 0.14, [0, 1.2, 1.95], "light")], (0.62, 5.6)),
    "Launcher": ([GRIP, barrel(0.62, 3.8, [0.1, 0.9, 0.8], "gun", sides=8),
                  barrel(0.8, 0.55, [0.1, 0.9, 2.6], "gunTrim", sides=8),
                  barrel(0.76, 0.4, [0.1, 0.9, -1.1], "dark", sides=8),
                  spike(0.52, 1.1, [0.1, 0.9, 2.85], [90, 0, 0], "light", 6)],
                 (0.9, 3.6)),
    "Minigun": ([GRIP, box([1.2, 1.2, 2], [0, 0.55, 0.6], "gun", bevel=0.25),
                 rod(0.65, 0.8, [0.85, 0.2, 0.7], "gunTrim", turn=[0, 0, 90]),
                 *(barrel(0.2, 2.7, [x, y, 2.9], "metal", sides=4) for x, y in ((0, 0.9), (-0.3, 0.38), (0.3, 0.38))),
                 barrel(0.62, 0.3, [0, 0.55, 3.7], "gunTrim")], (0.55, 4.3)),
    "Coil": ([GRIP, STOCK, body(1.9, 0.9, 0.7), barrel(0.2, 1.8, [0, 0.62, 2.2], "dark"),
              *(barrel(0.56 - 0.08 * i, 0.2, [0, 0.62, 1.75 + 0.45 * i], "light") for i in range(3)),
              both(box([0.14, 0.3, 1.9], [0.62, 0.62, 2.3], "gunTrim", turn=[0, -8, 0]))], (0.62, 3.3)),
    "Boomerang": ([profile([[-0.3, -0.5], [0.3, -0.6], [0.5, 1.1], [2.1, 1.9], [1.9, 2.45], [-0.35, 1.75]], 0.3,
                           "gunTrim"),
                   box([0.36, 0.6, 0.6], [0, 1.45, 0.1], "light", turn=[30, 0, 0]),
                   box([0.36, 0.62, 0.4], [0, 2.1, 1.8], "gun", turn=[-22, 0, 0])], (1, 0.5)),
    "Bat": ([rod(0.17, 1.5, [0, 0.2, 0], "dark"), rod(0.22, 2.9, [0, 2.35, 0], "wood", taper=2.2),
             rod(0.46, 0.3, [0, 3.1, 0], "gunTrim"), rod(0.28, 0.16, [0, -0.6, 0], "wood")], (3, 0)),
    "Blade": ([rod(0.17, 1.2, [0, 0, 0], "dark"), box([0.4, 0.2, 1.1], [0, 0.6, 0], "gunTrim"),
               profile([[-0.25, 0.7], [0.3, 0.7], [0.5, 3.3], [-0.25, 4.3]], 0.2, "metal"),
               box([0.24, 2.5, 0.12], [0, 2, 0.4], "light", turn=[4, 0, 0])], (3, 0)),
    "Hammer": ([rod(0.18, 4, [0, 1.2, 0], "wood"), box([1.25, 1.3, 2.2], [0, 3.3, 0], "metal", bevel=0.22),
                box([1.33, 1.38, 0.5], [0, 3.3, 0], "gunTrim")], (3.3, 1.1)),
    "Bomb": ([ball(0.85, [0, 0.75, 0.3], "gun*0.6"), rod(0.28, 0.4, [0, 1.65, 0.3], "metal"),
              ball(0.3, [0, 2.1, 0.3], "light", 4)],
             (0.8, 0.3)),
    "Shield": ([box([2.7, 3.6, 0.34], [0, 0.2, 0.6], "gun", bevel=0.16), box([1.7, 0.4, 0.1], [0, 1.2, 0.8], "light"),
                box([2.76, 0.5, 0.4], [0, -0.5, 0.6], "top")], (0, 0.8)),
}

for name, (parts, (y, z)) in WEAPONS.items():
    asset(f"Kit/People/Weapons/Models/{name}", model(parts))
    asset(f"Kit/People/Weapons/{name}", {
        "model": f"Kit/People/Weapons/Models/{name}",
        "children": [{"name": "Muzzle", "position": [0, y, z]}, {"name": "BulletShell", "position": [0.4, y, 0.5]}]})
