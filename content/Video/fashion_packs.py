"""The store's looping previews: the hero, in a pack's fashion, stops a thug in the street and cheers."""

from recipe import asset

LENGTH = 5
HAND = "Body/Hips/Chest/ArmR/ForearmR/HandR/WeaponPos"
SHOTS = (1.0, 1.45, 1.9)
PACKS = {  # the number of the body, the district, the colour of the shots
    "XiXueGui": (1, "OldTown", "#FF4D7A"),
    "SiShen": (5, "Docks", "#5CFFD0"),
    "NiuZai": (3, "RailYard", "#FFD84A"),
}


def looping(**parts):
    return {"length": LENGTH, "loop": True, **parts}


def script(states):
    """A child that takes its actor through states by time."""
    return {"name": "Script", "clip": looping(events={time: f"Play({state})" for time, state in states.items()})}


def hero(body):
    return {
        "name": "Hero", "use": "Kit/People/Skeleton", "with": {"stance": "Pistol"}, "position": [4, 0, 1], "shadow": 2.4,
        "children": [
            {"name": "Outfit", "use": f"Models/PlayerModels/Model/Tuvrin_JS_Fashion_{body}.FBX"},
            {"name": HAND, "children": [{"name": "Gun", "use": "Kit/People/Weapons/Pistol"}]},
            script({0.05: "AtkAwait", **{time: "Atk01" for time in SHOTS}, 2.8: "Provocation"}),
        ]}


THUG = {
    "name": "Thug", "use": "Kit/People/Person", "palette": "Kit/People/Palettes/Red", "rotation": [0, 70, 0],
    "with": {"face": "Angry", "hair": "Mohawk", "top": "Vest", "weapon": "Bat", "stance": "Melee"},
    "children": [script({0.05: "Run", SHOTS[0] + 0.15: "UAtk", SHOTS[1] + 0.15: "UAtk", SHOTS[2] + 0.15: "Death1"})],
}

STREET = [
    {"model": "Kit/Street/Plaza", "row": [[3, 20, 0, 0], [2, 0, 0, 20]]},
    {"model": "Kit/Street/Shop", "at": [0, 0, -16], "row": [3, 20, 0, 0]},
    {"model": "Kit/Street/Planter", "at": [[-11, 0, -12], [13, 0, -12]]},
]


def shot(index, colour):
    return {"name": f"Shot{index}", "active": False, "parts": [{"sphere": [0.9, 0.3, 0.3], "color": f"{colour} glow"}]}


def flight(time):
    return {"active": {0: False, time: True, time + 0.15: False},
            "position": {time: [0.5, 4, 0], f"{time + 0.15} Linear": [-6, 4, -2]}}


for name, (body, district, colour) in PACKS.items():
    asset(f"Video/{name}", {
        "clip": looping(tracks={
            "Hero": {"rotation.y": {0: -70, 2.4: -70, 2.8: -10, 4.5: -10, 5: -70}},
            "Thug": {"position": {0: [-20, 0, -6], "1.15 Linear": [-6.5, 0, -2], 4.4: [-6.5, 0, -2], 5: [-6.5, -4, -2]}},
            "Camera": {"position": {0: [0, 6.5, 19], 2.4: [0, 6.5, 19], 3: [3, 6.2, 17], 4.4: [3, 6.2, 17], 5: [0, 6.5, 19]}},
            **{f"Shot{i}": flight(time) for i, time in enumerate(SHOTS)},
        }),
        "children": [
            {"name": "Camera", "rotation": [6, 180, 0],
             "components": {"Camera": {"fieldOfView": 34, "clearMode": "SolidColor", "backgroundColor": "#1A1F4D"}}},
            {"name": "Street", "palette": f"Kit/Street/Palettes/{district}", "parts": STREET},
            hero(body), THUG, *(shot(i, colour) for i in range(len(SHOTS))),
        ]})
    asset(f"Video/video_{name}", {"class": "VideoClip", "scene": f"Video/{name}", "size": [624, 336]})
