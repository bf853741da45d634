"""What the bosses' recipes share. A boss is modelled at a person's size, and its enemy template scales it up."""

from recipe import asset

from Kit.People._parts import ball, both, box, on, patch, rod, spot

COLOURS = {"dark": "#241F38", "iron": "#4B4866", "steel": "#B9C3DD", "gold": "#FFC23D", "white": "#FFF4EA",
           "red": "#F0384A", "orange": "#FF8A1F", "purple": "#9B4DF0", "light": "#FF5CE1 glow", "fire": "#FFD84A glow"}


def model(parts, palette, skeleton=None):
    return {"palette": COLOURS | palette, "parts": parts, **({"skeleton": skeleton} if skeleton else {})}


def portrait(name, number, focus, zoom, view=(8, 195, 0), folder="Models/Bosses"):
    """The head on the HUD's boss bar."""
    asset(f"UIAssets/GamePanel/BossHead/boss_head_{number}.png",
          {"class": "ModelPicture", "of": f"{folder}/{name}", "view": list(view), "focus": focus, "zoom": zoom})


def biped(name, stance, parts, palette, chest=1, head=1, children=()):
    """A boss that moves as people do, with a body of its own. Its weapon is on the bone WeaponPos."""
    asset(f"Models/Bosses/{name}", {
        "use": "Kit/People/Skeleton", "with": {"stance": stance, "chest": chest, "head": head}, "shadow": 3,
        "model": model(parts, palette, "Kit/People/Skeleton"), "children": list(children)})


def arms(upper, fore, thickness, *hand):
    return both(on("ArmR", ball(thickness * 1.25, [0.05, -0.05, 0], upper, 6), rod(thickness, 0.95, [0, -0.5, 0], upper)),
                on("ForearmR", rod(thickness * 1.1, 1.05, [0, -0.42, 0], fore, taper=0.85)), on("HandR", *hand))


def fist(colour, size=0.9):
    return box([size, size, size], [0, -0.2, 0], colour, bevel=size / 4)


def legs(thigh, shin, shoe, thickness=0.5):
    return both(on("LegR", rod(thickness, 1.1, [0.05, -0.42, 0], thigh, taper=1.2)),
                on("ShinR", rod(thickness * 0.9, 0.95, [0.05, -0.42, 0], shin)),
                on("FootR", box([thickness * 2.2, 0.7, thickness * 3.3], [0.08, -0.15, 0.3], shoe, bevel=0.2)))


def glare(x, y, z, size=0.55, colour="white", brow="dark"):
    """Two angry eyes on a face at `z`."""
    return both(spot([size, size * 0.8], [x, y, z + 0.02], colour),
                spot([size * 0.42, size * 0.55], [x - size * 0.12, y - 0.03, z + 0.04], "dark", 6),
                patch([size * 1.45, size * 0.42], [x, y + size * 0.45, z + 0.06], brow, turn=[0, 0, 22]))


def poses(keys, loop=False):
    """A clip from {seconds: {bone: (offset, rotation)}}. Every key names the same bones."""
    bones = next(iter(keys.values()))
    return {"length": max(keys), "loop": loop, "tracks": {
        bone: {name: {time: list(pose[bone][i]) for time, pose in keys.items()} for i, name in enumerate(("offset", "rotation"))}
        for bone in bones}}


def controller(stand, move, ready, attack, flinch, fall, **more):
    """The states that enemies and their skills ask for, for a body that is not a person's."""
    return {"entry": "Stand", "fade": 0.15, "states": {
        "Stand": stand, "Walk": move, "Run": move, "AtkAwait": ready, "Provocation": ready, "UAtk": flinch,
        **{state: {"clip": attack, "fade": 0.05, "next": "AtkAwait"} for state in ("Atk01", "Skill03", "Skill04")},
        **{state: {"clip": fall, "final": True} for state in ("Death1", "Death2", "Death3")}, **more}}


def machine(name, parts, palette, sway, wreck, shadow, children=()):
    """A rigid body that rocks on the node Body: `sway` is how far it bobs, `wreck` how it ends up (offset, rotation)."""
    def body(y=0, z=0, pitch=0, roll=0):
        return {"Body": ((0, y, z), (pitch, 0, roll))}

    def rocking(seconds, pitch, roll):
        return poses({0: body(pitch=pitch, roll=-roll), seconds / 2: body(sway, pitch=pitch, roll=roll),
                      seconds: body(pitch=pitch, roll=-roll)}, loop=True)

    asset(f"Models/Bosses/{name}", {
        "shadow": shadow,
        "animator": controller(
            rocking(1.6, 0, 1), rocking(0.36, 4, 2), rocking(0.5, -5, 1),
            poses({0: body(pitch=-5), 0.1: body(0.3, -0.7, -13), 0.45: body(pitch=-5)}),
            poses({0: body(), 0.08: body(0, -0.25, -4, 3), 0.25: body()}),
            poses({0: body(), 0.3: body(1.2, 0, -12, 14), 0.75: {"Body": wreck}, 1: {"Body": wreck}})),
        "model": model([on("Body", *parts)], palette),
        "children": [{"name": "Body", "children": list(children)}]})
