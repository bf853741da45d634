"""The hero's weapons, with the grip at the origin. Each function gives a tier's parts and the z of its muzzle."""

from Kit.People._parts import ball, barrel, box, profile, rod, spike

BORE = 0.7  # the height of a barrel above the grip
BLADE_HUB = [0, 1.35, 0.5]

GRIP = [box([0.46, 1.15, 0.6], [0, -0.1, -0.05], "shade", turn=[14, 0, 0], bevel=0.08),
        box([0.52, 0.18, 0.72], [0, -0.68, -0.18], "trim", turn=[14, 0, 0]),
        profile([[0.2, -0.15], [0.85, -0.15], [1, 0.35], [0.82, 0.35], [0.72, 0], [0.2, 0]], 0.2, "shade")]
STOCK = [profile([[-1.5, 1.05], [-0.4, 1.05], [-0.4, 0.45], [-0.9, 0.3], [-1.5, -0.2]], 0.5, "main", bevel=0.08),
         box([0.58, 1.35, 0.24], [0, 0.43, -1.56], "trim")]


def body(length, height=0.85, width=0.66):
    return box([width, height, length], [0, BORE, length / 2 - 0.55], "main", bevel=0.16)


def pipe(radius, start, end, color, y=BORE, x=0, sides=8, **more):
    return barrel(radius, end - start, [x, y, (start + end) / 2], color, sides=sides, **more)


def strip(start, end, width=0.72, y=BORE, color="light"):
    return box([width, 0.17, end - start], [0, y, (start + end) / 2], color)


def scope(z=0.8):
    return [box([0.24, 0.4, 0.7], [0, 1.25, z], "shade"), pipe(0.28, z - 0.65, z + 0.6, "shade", 1.6),
            pipe(0.36, z + 0.45, z + 0.8, "trim", 1.6), pipe(0.27, z + 0.8, z + 0.84, "light", 1.6)]


def drum(z=1.3):
    return [rod(0.68, 0.7, [0, -0.25, z], "shade", 10, turn=[0, 0, 90]),
            rod(0.42, 0.8, [0, -0.25, z], "trim", 10, turn=[0, 0, 90]),
            rod(0.18, 0.86, [0, -0.25, z], "light", turn=[0, 0, 90])]


def fins(count, z, color="trim"):
    return [profile([[0, 0], [0.55, 0], [-0.35, 1 - 0.18 * i]], 0.26, color, at=[0, 1.1, z + 0.55 * i])
            for i in range(count)]


def hoop(radius, z, color, thickness=0.12):
    return {"torus": [radius, thickness], "at": [0, BORE, z], "turn": [90, 0, 0], "sides": 8, "color": color}


MAGAZINE = profile([[1, 0.4], [1.65, 0.4], [1.75, -0.3], [2.05, -0.85], [1.45, -1.1], [1.1, -0.4]], 0.42, "trim")
SIGHTS = [box([0.2, 0.22, 0.2], [0, 1.2, z], "shade") for z in (-0.3, 1.5)]


def gun(tier):
    rifle = [*GRIP, *STOCK, body(3, 0.95), strip(0.2, 2)]
    parts, muzzle = {
        1: ([body(2.4, 0.8), box([0.7, 0.26, 1.9], [0, 1, 0.7], "trim", bevel=0.08), strip(0.5, 1.4, y=0.6),
             pipe(0.22, 1.8, 2.2, "shade"), *SIGHTS], 2.2),
        2: ([body(1.7, 0.9, 0.5), pipe(0.52, 0.15, 1, "trim", sides=6), pipe(0.27, 1, 2.5, "main", 0.8),
             pipe(0.34, 2.3, 2.6, "trim", 0.8), pipe(0.13, 1, 2, "shade", 0.42), strip(0.35, 0.8, 1.06),
             spike(0.2, 0.6, [0, 1, -0.4], [-45, 0, 0], "shade"), box([0.16, 0.3, 0.3], [0, 1.2, 2.2], "light")], 2.6),
        3: ([body(2.4, 0.95), strip(0.1, 1.5), pipe(0.33, 1.8, 2.8, "shade"), pipe(0.37, 2.4, 2.6, "trim"),
             box([0.38, 1.4, 0.46], [0, -0.35, 1.3], "trim"), box([0.4, 0.42, 0.7], [0, 1.35, 0.4], "trim", bevel=0.1),
             box([0.44, 0.16, 0.3], [0, 1.37, 0.4], "light")], 2.8),
        4: ([pipe(0.2, 2.4, 3.3, "shade"), pipe(0.33, 3, 3.5, "main"), MAGAZINE, *SIGHTS,
             *(box([0.74, 1.02, 0.18], [0, BORE, z], "trim") for z in (1.9, 2.25))], 3.5),
        5: ([pipe(0.38, 2.4, 3.1, "shade"), pipe(0.19, 3.1, 3.7, "trim"), pipe(0.33, 3.5, 3.9, "main"), MAGAZINE,
             *scope()], 3.9),
        6: ([pipe(0.4, 2.4, 2.7, "trim"), pipe(0.26, 2.7, 3.6, "shade"), pipe(0.3, 3.3, 3.9, "trim", taper=1.6),
             *drum(), *scope(), profile([[2.3, 0.35], [4.2, 0.25], [3.2, -0.25], [2.3, -0.05]], 0.16, "trim")], 3.9),
        7: ([*(pipe(0.25, 2.4, 3.9, "trim", y) for y in (0.42, 0.98)), box([0.66, 1.25, 0.4], [0, BORE, 3.4], "main"),
             *(pipe(0.29, 3.8, 4, "light", y) for y in (0.42, 0.98)), MAGAZINE, *fins(4, 0.1, "light")], 4),
        8: ([profile([[2.2, 0.9], [4.4, 0.9], [3.8, 1.35], [2.2, 1.35]], 0.5, "trim"),
             profile([[2.2, 0.5], [2.2, 0.05], [3.8, 0.05], [4.4, 0.5]], 0.5, "trim"), pipe(0.14, 2.4, 4, "light"),
             box([0.62, 1.5, 0.35], [0, BORE, 2.8], "main"), *scope(0.6), *drum()], 4.2),
        9: ([pipe(0.78, 1.7, 2.6, "main"), *(pipe(0.24, 2.6, 4.2, "trim", BORE + y, x, 6)
                                            for x, y in ((0, 0.44), (0, -0.44), (0.44, 0), (-0.44, 0))),
             pipe(0.8, 3.5, 3.85, "main"), pipe(0.83, 2.1, 2.3, "light"), *drum(1.1), *fins(3, 0)], 4.2),
        10: ([pipe(0.7, 1.6, 2.9, "main"), ball(0.55, [0, BORE, 3.2], "light"), hoop(0.76, 2.2, "light"),
              prongs(4, 2.4, 4.6, 1.15), *drum(1.1), *fins(3, -0.1)], 4),
    }[tier]
    return [*(GRIP if tier <= 3 else rifle), *parts], muzzle


def prongs(count, start, end, spread, color="trim"):
    """Claws that stand around the barrel and close in on its line."""
    middle = (start + end) / 2
    claw = profile([[start, spread * 0.4], [middle, spread * 0.68], [end, spread * 0.35], [middle, spread * 1.15],
                    [start, spread * 0.85]], 0.3, color)
    return {"at": [0, BORE, 0], "parts": [{"parts": [claw], "around": [count, "z"]}]}


def lightning(tier):
    bolt = profile([[-0.5, 0.1], [0.1, 0.26], [0.02, 0.04], [0.6, -0.1], [-0.1, -0.26], [0, -0.04]], 0.9, "spark",
                   at=[0, BORE, 0.4])
    end = 2.7 if tier <= 2 else 3.3 + tier * 0.07
    start = 1.3 if tier <= 2 else 1.6
    coils = 0 if tier == 1 else 2 if tier <= 3 else 3
    parts = [*GRIP, pipe(0.45, -0.55, start, "main"), pipe(0.52, start - 0.3, start, "trim"), bolt,
             ball(0.45, [0, BORE, -0.55], "main"), pipe(0.17, start, end - 0.5, "shade"),
             ball(0.26 + 0.025 * tier, [0, BORE, end - 0.45], "spark"),
             *(hoop(0.46 - 0.06 * i, start + 0.25 + 0.36 * i, "copper" if tier < 6 else "light") for i in range(coils))]
    if tier == 1 or tier >= 4:
        parts.append(prongs(2 if tier < 7 else 4, start - 0.2, end + 0.25, 0.7 + 0.06 * tier))
    if tier >= 3:
        parts += [*STOCK, pipe(0.3, -0.2, 1, "spark", 1.45), *(pipe(0.38, z, z + 0.25, "trim", 1.45) for z in (-0.4, 1))]
    if tier >= 5:
        parts += [box([0.55, 0.85, 0.7], [0, -0.15, 1.35], "main", bevel=0.12), strip(1.15, 1.55, 0.6, -0.2, "spark")]
    if tier >= 6:
        parts += [rod(0.08, 1, [0, 1.5, -0.9], "shade", 4), ball(0.24, [0, 2.05, -0.9], "spark", 6)]
    if tier >= 8:
        parts.append(hoop(0.7 + 0.06 * tier, (start + end) / 2, "main", 0.17))
    if tier >= 9:
        parts += [spike(0.2, 0.9, [0, 1.7, z], [-30, 0, 0], "trim") for z in (0.1, 0.6)]
    if tier >= 10:
        parts += [hoop(0.62, end + 0.3, "light", 0.09), hoop(0.36, end + 0.65, "light", 0.08)]
    return parts, end


def boomerang(tier):
    """Drawn flat in (z, y) about its hub."""
    arm = [[-0.42, 0], [0.42, 0], [0.36, 1.7], [0.1, 2.1], [-0.3, 1.95]]
    hook = [[-0.4, 0], [0.4, 0], [0.5, 1], [0.2, 1.7], [-0.85, 2.05], [-0.35, 1.3]]
    edge = [[0.3, 0.3], [0.72, 1], [0.38, 1.9], [-1, 2.15], [0.1, 1.4]]
    crystal = [[0, 0], [0.55, 1.2], [0, 2.2], [-0.55, 1.2]]

    def arms(count, *parts, apart=None, turn=0):
        around = [count, "x", apart] if apart else [count, "x"]
        return {"turn": [turn, 0, 0], "parts": [{"around": around, "parts": list(parts)}]}

    def disc(radius, width, color):
        return rod(radius, width, [0, 0, 0], color, 8, turn=[0, 0, 90])

    def wheel(radius, color, thickness=0.22):
        return {"torus": [radius, thickness], "turn": [0, 0, 90], "sides": 12, "color": color}

    def band(y, color):
        return box([0.38, 0.24, 0.8], [0, y, 0], color)

    hub = [disc(0.62, 0.42, "shade"), disc(0.33, 0.52, "light")]
    hooked = [profile(hook, 0.32, "main", bevel=0.07), profile(edge, 0.16, "trim")]
    tooth = [[-0.55, 1.2], [0.5, 1.2], [0.3, 1.75], [-0.7, 2.2], [-0.35, 1.6]]
    plain = profile(arm, 0.32, "main", bevel=0.08)
    parts = {
        1: [arms(2, plain, band(1.45, "trim"), apart=105, turn=75), disc(0.45, 0.32, "main")],
        2: [arms(2, plain, band(1, "trim"), band(1.5, "trim"), apart=105, turn=75), disc(0.55, 0.42, "shade")],
        3: [arms(2, plain, profile([[-0.7, 0.6], [0.7, 0.6], [0.55, 1.8], [0, 2.45], [-0.55, 1.8]], 0.14, "trim"),
                 band(1.3, "light"), apart=105, turn=75), *hub],
        4: [arms(3, plain, band(1.1, "trim"), band(1.6, "trim")), *hub],
        5: [arms(3, *hooked), *hub],
        6: [arms(4, *hooked, ball(0.3, [0, 1.15, 0.05], "light", 6)), disc(0.8, 0.36, "trim"), *hub],
        7: [arms(3, profile(crystal, 0.4, "main", bevel=0.16), box([0.44, 0.7, 0.16], [0, 1.2, 0], "light")),
            arms(3, profile(crystal, 0.3, "trim", scale=0.75), turn=60), *hub],
        8: [wheel(1.2, "main", 0.3), arms(4, profile(tooth, 0.2, "trim"), box([0.24, 1, 0.24], [0, 0.7, 0], "light")),
            *hub],
        9: [wheel(1.15, "main", 0.3), arms(6, profile([[-0.45, 1.2], [0.45, 1.2], [0, 2.3]], 0.26, "main"),
                                          box([0.2, 0.8, 0.2], [0, 0.7, 0], "trim")),
            arms(6, profile([[-0.3, 1.2], [0.3, 1.2], [0, 1.9]], 0.18, "light"), turn=30), *hub],
        10: [wheel(1.3, "main", 0.24), wheel(0.85, "light", 0.1), *hub,
             arms(5, profile(tooth, 0.26, "main", scale=1.1), profile(edge, 0.14, "trim", scale=1.12))],
    }[tier]
    return [{"at": BLADE_HUB, "scale": 1 if tier <= 3 else 0.85, "parts": parts}], BLADE_HUB[2]
