"""What enemies shoot and throw, with a template for every flight class. The skill gives the speed and the damage:
its `AtkRange` should be at least a shot's contact radius, and `BLAST` for whatever explodes."""

from recipe import asset

FOLDER = "Effect/prefabs/projectiles/"
HOSTILE, HOT, STEEL = "#FF3DCB", "#FFC2F2", "#4A3A6B"
BLAST = 6  # The radius of the marker and the explosion.
FUSE = 1.2  # The seconds in which the marker fills: a good flight time for what is lobbed.

PARTICLES = {"FXController": {}}
SPARKS = {"Name": "FX_shot_hit", "Duration": 0.4, "PositionRelativeType": "SelfPosition"}
EXPLOSION = {"Name": "FX_shot_blast", "Duration": 1.2, "SoundID": 4008, "PositionRelativeType": "SelfPosition"}
MARKER = {"Name": "FX_shot_marker", "IsCanTimeScale": True, "PositionRelativeType": "WorldRelativePosition"}

DIRECT = {"hitTargetTags": ["Player", "Obstacle"], "hitEffect": SPARKS, "hitEntitySoundID": 4001}
LOBBED = {"speedType": "TimeLength", "interpolationType": "Slerp", "slerpCenterOffset": [0, -4, 0],
          "hitTargetTags": ["Player"], "warningEffectInfo": MARKER}
LANDING_DAMAGE = {"delayCompleteEffAtk": True, "delayCompleteEffAtkRange": BLAST, "AtkP": 1.5, "damageType": "Boom",
                  "fromType": "Skill"}


def shot(name, flight, fields, **look):
    asset(FOLDER + name, {**look, "components": {flight: fields}})


def glowing(colour):
    return f"{colour} glow"


def halo(radius):
    return {"halo": radius, "sides": 10, "color": HOSTILE}


def trail(width, time, **node):
    return {"name": "Trail", "use": "Kit/Effects/Trail", "with": {"color": HOSTILE, "width": width},
            "trail": {"time": time, "minDistance": 1, "core": 0.15}, **node}


def spinning(seconds, parts):
    return {"name": "Spinner", "parts": parts, "clip": {"use": "Kit/Motion/Spin", "with": {"seconds": seconds}}}


def glow(scale):
    return {"name": "Glow", "use": "Kit/Effects/Glow", "with": {"color": HOSTILE}, "scale": scale}


# Effects
asset(FOLDER + "FX_shot_hit", {"use": "Kit/Effects/Hit", "with": {"color": HOSTILE}, "components": PARTICLES})
asset(FOLDER + "FX_shot_muzzle", {"use": "Kit/Effects/Muzzle", "with": {"color": HOSTILE}, "components": PARTICLES})
asset(FOLDER + "FX_shot_blast", {"use": "Kit/Effects/Explosion", "with": {"color": "#FF4DA6", "core": "#FFE0B0"},
                                 "scale": BLAST / 8, "components": PARTICLES})
asset(FOLDER + "FX_shot_marker", {"use": "Kit/Effects/Marker", "with": {"seconds": FUSE}, "scale": [BLAST, 1, BLAST]})
asset(FOLDER + "FX_shot_eruption", {
    "use": FOLDER + "FX_shot_blast",
    "children": [{"name": "Spikes", "particles": {
        "burst": 7, "from": "Disc", "radius": 4, "direction": [0, 1, 0], "speed": [26, 40], "drag": 6, "life": [0.35, 0.5],
        "shape": "Flame", "facing": "Flight", "size": [3, 4], "stretch": 2.6, "nearer": 4, "colors": [HOSTILE, HOT],
        "glow": 0.1, "sortingOrder": 3, "grow": {"0": 0.5, "0.2": 1, "1": 0}}}]})

# Straight flights
shot("EnemyBullet", "FlyingStraightLineObject", {**DIRECT, "CollidierRange": 1},
     use="Kit/Effects/Shot", scale=1.2, **{"with": {"color": HOSTILE}})
shot("EnemyOrb", "FlyingStraightLineObject", {**DIRECT, "CollidierRange": 1.2}, use="Kit/Effects/Orb", scale=1.2)
shot("EnemyHarpoon", "FlyingStraightLineObject", {**DIRECT, "CollidierRange": 1.1},
     parts=[{"cylinder": [0.25, 5], "at": [0, 0, -2], "turn": [90, 0, 0], "color": glowing(HOT)},
            {"extrude": [[0, 2], [1.2, -0.8], [0, 0], [-1.2, -0.8]], "depth": 0.4, "turn": [90, 0, 0], "color": glowing(HOSTILE)},
            halo([2, 4])], children=[trail(1, 0.2)])
shot("EnemySnowball", "FlyingStraightLineObject", {**DIRECT, "CollidierRange": 1.5},
     parts=[{"sphere": 1.4, "color": glowing("#FFF0FC")}, {"torus": [1.5, 0.3], "color": glowing(HOSTILE)}, halo(3.2)],
     children=[trail(2, 0.25)])
shot("EnemyCard", "FlyingStraightLineObject", {**DIRECT, "CollidierRange": 1.2}, parts=[halo(2.8)],
     children=[spinning(0.4, [{"box": [2.2, 0.2, 3], "color": glowing(HOSTILE)}, {"box": [1.6, 0.26, 2.4], "color": glowing("#FFF0FC")},
                              {"box": [0.9, 0.32, 0.9], "turn": [0, 45, 0], "color": glowing(HOSTILE)}]), trail(1.2, 0.15)])
shot("EnemyFlame", "FlyingStraightLineObject", {**DIRECT, "CollidierRange": 1.2},
     parts=[{"sphere": [0.9, 0.9, 1.4], "sides": 6, "color": glowing("#FFC98A")}, halo(2.8)], children=[glow(1.1), trail(2.6, 0.16)])
# A box first tests along the world's axes, so it has to be square to reach as far to its sides on every heading.
shot("EnemyWave", "FlyingStraightLineObjectBox", {**DIRECT, "halfExtents": [3.2, 2, 3.2]},
     children=[{"name": "Crescent", "position": [0, 0, 2], "parts": [
         {"extrude": [[-4, -2.6], [-3, 0], [0, 1.3], [3, 0], [4, -2.6], [2.2, -1.2], [0, -0.7], [-2.2, -1.2]],
          "depth": 0.5, "turn": [90, 0, 0], "color": glowing(HOSTILE)},
         {"extrude": [[-2.8, 0.3], [0, 1.5], [2.8, 0.3], [0, 0.7]], "depth": 0.7, "turn": [90, 0, 0],
          "color": glowing(HOT)}, halo([5.2, 3.2])]},
               *(trail(0.8, 0.2, name=name, position=[x, 0, -0.4]) for name, x in (("TipL", -3.8), ("TipR", 3.8)))])
shot("EnemySawBlade", "FlyingStraightLineBoomerangObject",
     {**DIRECT, "CollidierRange": 2, "maxFlyDuration": 1.1, "backPositionOffset": [0, 4, 0], "trailRenderer1": "@Trail"},
     parts=[halo(3.6)],
     children=[spinning(0.35, [
         {"cylinder": [1.7, 0.35], "sides": 10, "color": glowing(HOSTILE)},
         {"cylinder": [0.8, 0.6], "sides": 6, "color": STEEL},
         {"extrude": [[-0.7, 1.3], [0.7, 2.6], [0.6, 1.3]], "depth": 0.3, "turn": [90, 0, 0], "around": 7,
          "color": glowing(HOT)}]), trail(2.2, 0.16)])
shot("EnemyWavyOrb", "FlyingWavyLineObject", {**DIRECT, "CollidierRange": 1.1},
     children=[{"name": "tuowei1", "use": "Kit/Effects/Orb", "children": [trail(1.5, 0.5)]}])
shot("EnemyMissile", "FlyingTrackingObject",
     {"hitTargetTags": ["Player", "Obstacle"], "hitRange": 1.3, "lookAtTarget": True, "targetPositionOffset": [0, 4, 0],
      "hitEffect": {**EXPLOSION, "ScaleAdd": [-0.3, -0.3, -0.3]}},
     parts=[{"cylinder": [0.65, 2.6], "turn": [90, 0, 0], "color": "#F4F0FF"},
            {"cone": [0.7, 1.4], "at": [0, 0, 2], "turn": [90, 0, 0], "color": glowing(HOSTILE)},
            {"box": [2.8, 0.2, 0.9], "at": [0, 0, -1], "around": [2, "z", 90], "color": glowing(HOSTILE)}, halo([2.2, 3.4])],
     children=[trail(1.2, 0.35, position=[0, 0, -1.4]),
               {"name": "Smoke", "use": "Kit/Effects/Smoke", "position": [0, 0, -2], "scale": 0.55,
                "particles": {"rate": 14, "life": [0.5, 0.8]}}])

# Flights to a point
BOMB = [{"sphere": 1.3, "color": STEEL}, {"torus": [1.25, 0.32], "around": [2, "x", 90], "color": glowing(HOSTILE)},
        {"cylinder": [0.45, 0.7], "at": [0, 1.4, 0], "color": glowing(HOT)}]
shot("EnemyGrenade", "FlyingInterpolationObject",
     {**LOBBED, "randomRotationSpeed": 400, "hitCompleteEffectInfo": EXPLOSION},
     parts=BOMB, children=[glow(1.1), trail(1, 0.3)])
# These two deal their own damage when they land, so their skill turns `isHitOnComplete` off.
shot("EnemyTimeBomb", "FlyingInterpolationObject",
     {**LOBBED, **LANDING_DAMAGE, "randomRotationSpeed": 250, "delayComplete": 0.8, "delayCompleteEffectInfo": EXPLOSION},
     children=[{"name": "Bomb", "parts": BOMB, "scale": 1.3, "clip": "Kit/Motion/Pulse"}, glow(1.5), trail(1.2, 0.3)])
shot("EnemyEruption", "FlyingInterpolationObject",
     {**LANDING_DAMAGE, "speedType": "Speed", "warningEffectInfo": MARKER, "delayComplete": FUSE,
      "delayCompleteEffectInfo": {**EXPLOSION, "Name": "FX_shot_eruption", "SoundID": 4009}},
     children=[glow(1.2), {"name": "Embers", "use": "Kit/Effects/Sparkle", "with": {"color": HOT}, "scale": 1.5}])
PULSES = [{"Time": 1 + 1.3 * i, "SoundID": 4004, "Action": {
    "class": "SkillAction_FlyingObjectsWithAngle", "count": 4, "angleFromTo": [30 * i, 30 * i + 270],
    "flySetting": {"ObjectName": "EnemyOrb", "Speed": 18, "AtkP": 0.8, "AtkRange": 2.5, "MaxDuration": 2, "isCompleteOnHit": True,
                   "StartFlyPositionOffset": [0, 4, 0], "damageType": "SimpleBullet", "fromType": "Skill"}}} for i in range(3)]
# It stays where it is put, and fires three crosses of orbs.
asset(FOLDER + "EnemyPylon", {
    "components": {"FlyingInterpolationObject": {"speedType": "Speed", "delayComplete": 4.2, "delayCompleteEffectInfo": SPARKS},
                   "BaseInfo": {}, "ECOEntity": {"EntityType": "Flying", "onCreateUseSkill": 0},
                   "SkillAble": {"skillInfo": {"skills": [{"name": "Pulses", "LengthTime": 4, "Actions": PULSES}]}}},
    "shadow": 2,
    "parts": [{"cylinder": [1.7, 0.7], "on": [0, 0, 0], "color": STEEL}, {"cone": [0.8, 4], "on": [0, 0.5, 0], "color": "#B9C3DD"},
              {"torus": [1, 0.22], "at": [0, 1.6, 0], "repeat": [2, 0, 1, 0], "color": glowing(HOSTILE)}],
    "children": [{"name": "Orb", "position": [0, 4.4, 0], "clip": "Kit/Motion/Pulse",
                  "parts": [{"sphere": 1, "color": glowing(HOT)}], "children": [glow(1.2)]}]})
shot("EnemyAxe", "FlyingBoomerangObject",
     {**DIRECT, "hitTargetTags": ["Player"], "hitRange": 2.2, "speedType": "Speed", "interpolationType": "Slerp",
      "slerpCenterOffset": [10, 0, 16], "slerpCenterOffsetBack": [-10, 0, -16], "resetHitListByBack": True},
     parts=[halo(3.8)],
     children=[spinning(0.4, [
         {"box": [0.5, 0.5, 5], "color": "#E9DDF7"},
         {"extrude": [[0.2, 1.1], [1.7, 0.2], [2.3, 1.5], [1.7, 2.8], [0.2, 1.9]], "depth": 0.4, "turn": [90, 0, 0],
          "mirror": "x", "color": glowing(HOSTILE)}]), trail(1.8, 0.22)])
shot("EnemyCarBomb", "FlyingCarBoomInterpolationObject",
     {**LOBBED, "slerpCenterOffset": [0, -25, 0], "slerpYOffsetMinMax": [0, 12], "slerpYOffsetDistanceMinMax": [20, 80],
      "randomRotationSpeed": 300, "hitCompleteEffectInfo": EXPLOSION},
     parts=[{"cylinder": [1.3, 3.2], "bevel": 0.2, "color": STEEL},
            {"cylinder": [1.42, 0.6], "row": [2, 0, 1.7, 0], "color": glowing(HOSTILE)}],
     children=[glow(1.3), trail(1.4, 0.3)])
shot("EnemyMine", "FlyingInterpolationObject0603",
     {"speedType": "TimeLength", "interpolationType": "Slerp", "slerpCenterOffset": [0, -4, 0], "delayComplete": 0.1,
      "hitRange": 2.6, "hitTargetTags": ["Player"], "hitEffect": EXPLOSION, "handleDelayCompleteEffect": True,
      "randomRotationSpeed": 200,
      "delayCompleteEffectInfo": {"Name": "FX_shot_mine_zone", "PositionRelativeType": "SelfPosition"}},
     parts=[{"sphere": 1.3, "color": STEEL},
            {"cone": [0.5, 1.2], "on": [0, 1.05, 0], "around": [6, "z"], "color": glowing(HOSTILE)},
            {"cone": [0.5, 1.2], "on": [0, 1.05, 0], "around": [6, "x"], "color": glowing(HOSTILE)}],
     children=[glow(1)])
asset(FOLDER + "FX_shot_mine_zone", {"use": "Kit/Effects/Marker", "with": {"seconds": 0.3}, "scale": [3.8, 1, 3.8]})
