"""The cars of the chases. Each has its body on the node Body, four wheels below that, and two points for tyre traces."""

from recipe import asset

from Models.Bosses._figure import COLOURS, controller, portrait, poses

PALETTE = COLOURS | {"tyre": "#1B1C2B", "glass": "#22305C", "head": "#FFF3CF glow", "tail": "#FF4D5E glow"}


def box(size, on, color, **more):
    return {"box": size, "on": on, "color": color, **more}


def pipe(radius, length, at, color, **more):
    return {"cylinder": [radius, length], "at": at, "turn": [90, 0, 0], "color": color, **more}


def wheel(name, x, z, radius, hub):
    """The car turns the inner node about its z."""
    tyre = [pipe(radius, radius, [0, 0, 0], "tyre", sides=10), pipe(radius * 0.55, radius + 0.1, [0, 0, 0], hub, sides=5)]
    return {"name": name, "position": [x, radius, z], "rotation": [0, 90, 0],
            "children": [{"name": "Wheel", "model": {"palette": PALETTE, "parts": tyre}}]}


def lights(half_width, half_length, y):
    return [box([1.7, 0.7, 0.5], [half_width - 1.3, y, half_length], "head", mirror="x"),
            box([2, 0.7, 0.5], [half_width - 1.3, y, -half_length], "tail", mirror="x"),
            {"halo": 2.2, "at": [half_width - 1.3, y + 0.4, -half_length - 0.4], "mirror": "x", "color": "#FF4D5E90"}]


def car(name, parts, palette, size, wheel_radius, hub, **more):
    width, length = size
    x, z = width / 2, length * 0.31
    wheels = [wheel(end + side, x * right, z * ahead, wheel_radius, hub)
              for end, ahead in (("Front", 1), ("Rear", -1)) for side, right in (("Left", -1), ("Right", 1))]
    ground = [{"shade": [width + 1, length], "blur": 2},
              {"halo": [width * 0.9, 15], "at": [0, 0.1, length / 2 + 11], "color": "#FFE2A048"}]
    body = {"name": "Body", "model": {"palette": PALETTE | palette, "parts": parts},
            "children": [*wheels, *more.pop("on_body", [])]}
    asset(f"Models/Cars/{name}", {**more, "children": [
        body, {"name": "Ground", "parts": ground},
        *({"name": f"Trace{side}", "position": [x * right, 0.12, -z]} for side, right in (("Left", -1), ("Right", 1)))]})


def enemy(name, *look):
    """It stops dead when it is destroyed, so its fall carries the wreck on down the road."""
    def body(y=0, z=0, pitch=0, roll=0):
        return {"Body": ((0, y, z), (pitch, 0, roll))}

    drive = poses({0: body(roll=-0.8), 0.2: body(0.15, roll=0.8), 0.4: body(roll=-0.8)}, loop=True)
    attack = poses({0: body(), 0.12: body(0.7, pitch=-6), 0.45: body()})
    wreck = poses({0: body(), 0.45: body(11, 52, 0, 130), 0.95: body(2, 100, 0, 320), 1.4: body(5, 128, 0, 470),
                   2: body(7, 142, 0, 540)})
    wreck["tracks"]["Blaze"] = {"active": {0: True}}
    for clip in (drive, attack):
        clip["tracks"]["Blaze"] = {"active": {0: False}}
    blaze = {"name": "Blaze", "active": False, "position": [0, 4, 0], "children": [
        {"name": "Blast", "use": "Kit/Effects/Explosion", "scale": 1.5},
        {"name": "Fire", "use": "Kit/Effects/Fire", "scale": 2.2},
        {"name": "Smoke", "use": "Kit/Effects/Smoke", "scale": 2, "particles": {"rate": 24}}]}
    car(name, *look, animator=controller(drive, drive, drive, attack, drive, wreck, Drive=drive), on_body=[blaze])


# An open roadster, in which the hero stands up to its hips.
car("HeroCar", [
    box([6.6, 2.3, 13.6], [0, 0.8, 0], "paint*0.7", top="paint", bevel=0.6),
    box([6, 0.7, 4.6], [0, 3, 4], "paint", taper=[0.85, 0.8], lean=[0, -0.4]),
    box([6, 0.8, 3.8], [0, 3, -4.5], "paint", taper=[0.9, 0.85]),
    box([1.5, 0.06, 3.7], [0, 3.7, 3.6], "white"), box([1.5, 0.06, 3.2], [0, 3.8, -4.5], "white"),
    box([4.6, 0.1, 4.2], [0, 3.1, -0.4], "dark"), box([0.7, 0.7, 4.6], [2.7, 3, -0.4], "white", mirror="x"),
    box([5, 1.1, 0.25], [0, 3.5, 2.1], "#9FF4FF90", blend="alpha", lean=[0, -0.4]),
    box([0.4, 1.1, 0.8], [2.1, 3.7, -6], "dark", mirror="x"), box([7.6, 0.3, 1.8], [0, 4.8, -6.2], "white", bevel=0.1),
    box([0.25, 1, 2], [3.8, 4.5, -6.2], "paint", mirror="x"), box([7, 0.7, 14.2], [0, 0.7, 0], "dark"),
    pipe(0.55, 1.2, [1.1, 1.5, -7], "steel", mirror="x"), *lights(3.3, 6.7, 2.1),
], {"paint": "#19C9B4"}, (7, 14), 1.6, "white")

enemy("Streak", [
    box([6.8, 1.9, 14], [0, 0.7, 0], "orange*0.7", top="orange", bevel=0.6, taper=[0.95, 0.92]),
    box([5.2, 1.8, 7], [0, 2.6, -0.3], "glass", top="glass*1.9", taper=[0.8, 0.5], lean=[0, -0.6]),
    box([4.2, 0.3, 3.6], [0, 4.35, -0.9], "orange"), box([0.7, 0.06, 3.6], [0.7, 4.65, -0.9], "dark", mirror="x"),
    box([0.7, 0.06, 12.6], [0.7, 2.62, 0], "dark", mirror="x"),
    box([0.4, 2.2, 1], [2.4, 2.5, -5.8], "dark", mirror="x", lean=[0, -0.6]),
    box([8.4, 0.35, 2.2], [0, 4.7, -6.5], "purple", bevel=0.1), box([0.3, 1.5, 2.6], [4.2, 4.2, -6.5], "red", mirror="x"),
    pipe(1.1, 2.4, [0, 2.6, -6.4], "iron"), pipe(0.8, 0.2, [0, 2.6, -7.65], "light"),
    box([7.2, 0.6, 14.4], [0, 0.6, 0], "dark"), *lights(3.5, 6.8, 1.6),
], {}, (7, 14), 1.6, "gold")

enemy("Roadhog", [
    box([9, 3.2, 17.5], [0, 1.8, 0], "purple*0.6", top="purple", bevel=0.6),
    box([8, 3.4, 6], [0, 5, 2.6], "purple", taper=[0.88, 0.75], lean=[0, -0.5], bevel=0.3),
    box([6.4, 1.5, 5.7], [0, 6.2, 2.4], "glass", taper=[0.95, 0.87], lean=[0, -0.25]),
    box([1.2, 0.8, 0.8], [0, 8.4, 2.4], "fire", row=[4, 1.6, 0, 0]),
    {"cone": [0.8, 3.4], "on": [3.3, 7.8, 2.4], "turn": [0, 0, -40], "mirror": "x", "color": "white"},
    {"wedge": [10.5, 3.4, 3], "on": [0, 0.8, 9.8], "color": "red"},
    box([7, 0.1, 7.4], [0, 5, -4.4], "dark"), box([0.8, 1.3, 8], [4, 5, -4.4], "iron", mirror="x"),
    {"cylinder": [0.6, 6], "on": [4.3, 4.5, -0.2], "mirror": "x", "color": "steel"},
    {"cylinder": [0.45, 0.2], "on": [4.3, 10.5, -0.2], "mirror": "x", "color": "#FF7A2E glow"},
    pipe(0.95, 3.4, [0, 5.9, -7.6], "iron", row=[3, 2.3, 0, 0]), pipe(0.7, 0.2, [0, 5.9, -9.35], "light", row=[3, 2.3, 0, 0]),
    box([1.3, 1.2, 0.8], [0, 1.7, -8.9], ["gold", "dark"], row=[7, 1.3, 0, 0]),
    {"cone": [0.5, 1.8], "on": [4.4, 3.8, 0], "turn": [0, 0, -90], "row": [2, 0, 0, 3], "mirror": "x", "color": "white"},
    *lights(4.4, 8.7, 3.5),
], {}, (9.4, 18), 2.3, "red")
portrait("Roadhog", 20, [0.5, 0.5], 1, view=(15, 205, 0), folder="Models/Cars")
