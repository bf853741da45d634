"""Faces (each a whole head), hair and hats. The skull is 2.7 wide, 2.4 deep, and 2.4 high from the neck."""

from _parts import ball, barrel, both, box, dome, family, patch, profile, rod, spike, spot

FRONT = 1.2


def skull(*features):
    return [box([2.7, 2.4, 2.4], [0, 1.2, 0], "skin", bevel=0.42),
            both(box([0.3, 0.55, 0.4], [1.42, 1.0, -0.05], "skin*0.92")), *features]


def eyes(height=0.62):
    return both(spot([0.4, height], [0.52, 1.08, FRONT + 0.02], "eye"),
                spot([0.15, 0.17], [0.58, 1.08 + height / 5, FRONT + 0.04], "#FFFFFF glow", sides=5))


def brows(slant, y=1.56, thickness=0.16, color="hair*0.6"):
    return both(patch([0.66, thickness], [0.54, y, FRONT + 0.05], color, turn=[0, 0, slant]))


def mouth(width, height=0.1, slant=0, color="#9C4A45"):
    return patch([width, height], [0, 0.55, FRONT + 0.02], color, turn=[0, 0, slant])


NOSE = box([0.26, 0.2, 0.2], [0, 0.82, FRONT + 0.06], "skin*0.9")
GLARE = [both(spot([0.62, 0.5], [0.54, 1.12, FRONT + 0.02], "#FFFFFF"),
              spot([0.28, 0.36], [0.46, 1.1, FRONT + 0.035], "eye", 6)),
         brows(22, 1.38, 0.25, "eye")]

family("Faces", {
    "Calm": skull(eyes(), brows(-2), NOSE, mouth(0.42)),
    "Bold": skull(eyes(), brows(13, 1.48, 0.18, "eye"), NOSE, mouth(0.55, slant=9)),
    "Sweet": skull(eyes(0.7), brows(-3, 1.62, 0.1), mouth(0.3, 0.14, color="#E0566B"),
                   both(spot([0.36, 0.2], [0.78, 0.66, FRONT + 0.02], "#FF9C9C", 6))),
    "Angry": skull(*GLARE, NOSE, mouth(0.8, 0.22, -5, "#FFFFFF")),
    "Bearded": skull(*GLARE, NOSE, box([2.5, 0.95, 1.5], [0, 0.25, 0.68], "hair*0.7", bevel=0.3),
                     patch([0.6, 0.14], [0, 0.4, FRONT + 0.25], "#FFFFFF")),
    "Masked": skull(*GLARE, box([2.8, 0.85, 2.55], [0, 0.42, 0.02], "gear", bevel=0.3),
                    spike(0.9, 1, [0, 0.25, 0.95], [168, 0, 0], "gear", scale=[1, 1, 0.4])),
    "Shades": skull(NOSE, mouth(0.6, slant=-7), box([2.76, 0.16, 1.3], [0, 1.38, 0.63], "eye"),
                    both(box([0.95, 0.56, 0.14], [0.58, 1.15, FRONT + 0.08], "eye"),
                         patch([0.14, 0.44], [0.74, 1.16, FRONT + 0.16], "light", turn=[0, 0, -22]))),
    "Visor": skull(mouth(0.5), box([2.86, 0.8, 1.5], [0, 1.2, 0.62], "dark", bevel=0.18),
                   patch([2.1, 0.3], [0, 1.2, FRONT + 0.19], "light")),
    "GasMask": skull(box([2.5, 1.6, 0.5], [0, 0.85, 1.08], "gear", bevel=0.2),
                     both(spot([0.7, 0.7], [0.56, 1.2, 1.36], "light")),
                     barrel(0.42, 0.7, [0, 0.4, 1.55], "metal")),
}, bone="Head")


def crown(bottom, top, color, radius=1.72):
    """A round-shouldered cover for the top of the skull."""
    outline = [[radius, 0], [radius, (top - bottom) * 0.5], [radius * 0.66, top - bottom]]
    return {"lathe": outline, "on": [0, bottom, -0.04], "scale": [1, 1, 0.92], "sides": 8, "color": color}


def band(y, height, color):
    return rod(1.8, height, [0, y, -0.04], color, sides=8, scale=[1, 1, 0.92])


NAPE = box([2.6, 1.5, 1.1], [0, 1.25, -0.82], "hair*0.85", taper=[1.08, 1])
SIDEBURNS = both(box([0.2, 0.8, 0.45], [1.33, 1.55, 0.4], "hair*0.85"))
CROP = [crown(1.8, 2.85, "hair"), NAPE, SIDEBURNS]
FRINGE = [box([1.6, 0.6, 0.4], [-0.4, 1.98, 1.3], "hair", turn=[0, 0, 14]),
          box([0.9, 0.6, 0.4], [0.75, 1.96, 1.25], "hair*0.92", turn=[0, 0, -24])]

family("Hair", {
    "None": [],
    "Nape": [NAPE, SIDEBURNS],  # What shows under a hat.
    "Short": [*CROP, *FRINGE],
    "Spiky": [CROP[0], SIDEBURNS, box([2.6, 0.8, 1.1], [0, 1.5, -0.8], "hair*0.5"),
              spike(0.75, 1.7, [0.15, 2.25, 0.75], [48, 14, 0], "hair*1.2"),
              spike(0.6, 1.3, [-0.8, 2.2, 0.8], [62, -24, 0], "hair*0.94"),
              spike(0.5, 1.0, [0.95, 2.2, 0.85], [92, 26, 0], "hair*0.94"),
              spike(0.8, 1.4, [0, 2.4, 0], [-10, 0, 6], "hair*1.3"),
              both(spike(0.7, 1.4, [0.8, 2.3, -0.3], [-30, 0, -36], "hair*1.2")),
              spike(0.8, 1.4, [0, 2.2, -0.8], [-58, 0, 0], "hair*0.9")],
    "Quiff": [*CROP, box([1.8, 0.95, 1.9], [0, 2.7, 0.85], "hair*1.1", bevel=0.36, turn=[-14, 0, 0])],
    "Mohawk": [profile([[1.2, 2], [1.9, 3.1], [0.9, 2.9], [0.9, 3.9], [0.1, 3.2], [-0.4, 4], [-0.8, 3.1], [-1.7, 3.4],
                        [-1.5, 2.4], [-2.1, 1.8], [-1.1, 1.1]], 0.75, "hair")],
    "Long": [CROP[0], *FRINGE, box([3.1, 2.6, 1.5], [0, 0.9, -0.75], "hair*0.9", bevel=0.4),
             both(box([0.36, 1.7, 0.7], [1.42, 1.3, 0.55], "hair"))],
    "Ponytail": [*CROP, *FRINGE, ball([0.62, 1.25, 0.7], [0, 1.75, -2.0], "hair", 6, turn=[24, 0, 0]),
                 box([0.6, 0.6, 0.4], [0, 2.45, -1.4], "trim", turn=[35, 0, 0])],
    "Buns": [*CROP, *FRINGE, both(ball(0.72, [1.3, 2.75, -0.3], "hair", 6))],
    "Afro": [ball([2.05, 1.5, 1.8], [0, 2.55, -0.35], "hair"), NAPE],
}, bone="Head")


def brimmed(brim, crown, height, taper):
    return [rod(brim, 0.18, [0, 2.05, 0], "hat", sides=10, turn=[-6, 0, 0]),
            rod(crown, height, [0, 2.1 + height / 2, -0.05], "hat*1.08", sides=8, taper=taper),
            rod(crown + 0.05, 0.34, [0, 2.32, -0.05], "trim", sides=8)]


SHELL = crown(1.7, 3.0, "hat", 1.76)
PEAK = box([2.0, 0.16, 1.5], [0, 1.9, 1.85], "hat*0.72", turn=[-4, 0, 0])
CAP = [crown(1.8, 2.95, "hat"), box([0.4, 0.16, 0.4], [0, 3.0, 0], "trim"),
       spot([0.6, 0.4], [0, 2.18, 1.44], "trim", 4)]

family("Hats", {
    "None": [],
    "Cap": [*CAP, PEAK],
    "BackCap": [*CAP, {"parts": [PEAK], "turn": [0, 160, 0]}],
    "Beanie": [dome([1.6, 1.35, 1.5], [0, 2.1, 0], "hat"), band(2.0, 0.6, "hat*0.75"),
               ball(0.45, [0, 3.6, 0], "trim", 5)],
    "Band": [band(1.95, 0.42, "hat"),
             both(box([0.36, 0.12, 1.4], [0.4, 1.75, -1.95], "hat", turn=[-22, -22, 0]))],
    "Goggles": [band(2.0, 0.42, "hat"),
                both(barrel(0.48, 0.4, [0.56, 2.1, 1.5], "hat"), spot([0.66, 0.66], [0.56, 2.1, 1.72], "light", 6))],
    "Headset": [box([3.3, 0.3, 0.6], [0, 2.9, -0.1], "hat"), both(box([0.2, 1.4, 0.5], [1.65, 2.25, -0.1], "hat"),
                rod(0.62, 0.5, [1.58, 1.15, -0.1], "hat", sides=8, turn=[0, 0, 90]),
                rod(0.32, 0.1, [1.86, 1.15, -0.1], "light", turn=[0, 0, 90]))],
    "Helmet": [SHELL, box([3.1, 1.5, 1.6], [0, 1.15, -0.66], "hat*0.8", bevel=0.35),
               box([0.6, 0.3, 2.3], [0, 2.92, -0.04], "trim"), box([2.3, 0.2, 0.5], [0, 1.78, 1.45], "hat*0.8")],
    "Horns": [SHELL, band(1.8, 0.34, "metal"),
              both({"tube": [[1.3, 2.3, 0], [2.2, 2.6, 0.1], [2.4, 3.7, 0.4]], "radius": [0.48, 0.05], "sides": 5,
                    "color": "trim"})],
    "Hardhat": [dome([1.65, 1.25, 1.55], [0, 1.95, 0], "hat"), rod(1.9, 0.16, [0, 1.95, 0.2], "hat*0.85", sides=8),
                box([0.5, 0.4, 1.9], [0, 3.0, 0], "trim"), barrel(0.32, 0.4, [0, 2.45, 1.45], "light")],
    "Hood": [box([3.2, 2.9, 2.3], [0, 1.42, -0.42], "hat", bevel=0.6),
             box([2.9, 0.8, 1.2], [0, 2.3, 0.95], "hat*1.08", bevel=0.3),
             both(box([0.4, 1.9, 0.9], [1.36, 1.15, 0.9], "hat*0.85")),
             spike(0.9, 1.5, [0, 2.1, -1.1], [-72, 0, 0], "hat*0.9")],
    "Fedora": brimmed(2.25, 1.5, 1.15, 0.78),
    "Cowboy": [*brimmed(2.2, 1.42, 1.35, 0.72),
               both(box([0.18, 1.0, 2.9], [2.05, 2.35, 0], "hat", taper=[1, 0.55], turn=[-6, 0, -48]))],
    "TopHat": brimmed(2.15, 1.5, 2.2, 1.1),
    "Peaked": [rod(1.55, 0.6, [0, 2.1, 0], "dark", sides=8),
               rod(1.55, 0.6, [0, 2.65, 0.05], "hat", sides=8, taper=1.22),
               {**PEAK, "color": "dark"}, spot([0.5, 0.55], [0, 2.5, 1.72], "light", 5)],
}, bone="Head")
