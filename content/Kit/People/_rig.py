"""The skeleton that all people share, and poses for it.

A person faces +z, with the right hand at +x. At rest no bone is turned and the limbs hang straight down.
A pose says where the hands and feet go; the joints in between are worked out here.
"""

import math
from dataclasses import dataclass, replace

UPPER_ARM, FOREARM, THIGH, SHIN, ANKLE = 0.95, 0.95, 0.9, 0.85, 0.5

# name: (parent, position)
BONES = {"Body": (None, (0, 0, 0)), "Hips": ("Body", (0, 2.35, 0)), "Chest": ("Hips", (0, 0.3, 0)),
         "Head": ("Chest", (0, 1.85, 0))}
for _side, _x in (("L", -1), ("R", 1)):
    BONES |= {"Arm" + _side: ("Chest", (1.28 * _x, 1.4, 0)), "Forearm" + _side: ("Arm" + _side, (0, -UPPER_ARM, 0)),
              "Hand" + _side: ("Forearm" + _side, (0, -FOREARM, 0)), "Leg" + _side: ("Hips", (0.55 * _x, -0.1, 0)),
              "Shin" + _side: ("Leg" + _side, (0, -THIGH, 0)), "Foot" + _side: ("Shin" + _side, (0, -SHIN, 0))}

WEAPON_TURN = (90, 0, 0)  # In the hand, so that a weapon's +z runs along the forearm.


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def times(a, factor):
    return tuple(x * factor for x in a)


def _dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def _cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def _unit(a):
    return times(a, 1 / math.sqrt(_dot(a, a)))


# Rotations are quaternions (x, y, z, w).

def _about(axis, degrees):
    half = math.radians(degrees) / 2
    return (*times(axis, math.sin(half)), math.cos(half))


def _product(a, b):
    vector = add(add(times(b[:3], a[3]), times(a[:3], b[3])), _cross(a, b))
    return (*vector, a[3] * b[3] - _dot(a[:3], b[:3]))


def _inverse(q):
    return (*times(q[:3], -1), q[3])


def _turned(q, v):
    return _product(_product(q, (*v, 0)), _inverse(q))[:3]


def _euler(angles):
    pitch, yaw, roll = angles
    return _product(_product(_about((0, 1, 0), yaw), _about((1, 0, 0), pitch)), _about((0, 0, 1), roll))


def _from_axes(x, y):
    """The rotation that takes +x and +y to these perpendicular unit vectors."""
    swing = _unit((*_cross((0, 1, 0), y), 1.000001 + y[1]))
    swung = _turned(swing, (1, 0, 0))
    twist = math.degrees(math.atan2(_dot(_cross(swung, x), y), _dot(swung, x)))
    return _product(_about(y, twist), swing)


def _two_bones(offset, upper, lower, hint, bend_sign):
    """Turns for a limb that reaches along `offset` with its joint towards `hint`: the root's and the joint's."""
    reach = min(max(math.sqrt(_dot(offset, offset)), 0.3), upper + lower - 0.002)
    along = _unit(offset)
    hinge = _unit(_cross(hint, along))
    lean = math.degrees(math.acos((upper**2 + reach**2 - lower**2) / (2 * upper * reach)))
    bend = 180 - math.degrees(math.acos((upper**2 + lower**2 - reach**2) / (2 * upper * lower)))
    bone = _turned(_about(hinge, -lean), along)
    return _from_axes(times(hinge, bend_sign), times(bone, -1)), _about((1, 0, 0), bend * bend_sign)


@dataclass(frozen=True)
class Swing:
    """An arm by its angles: forwards and outwards at the shoulder, then the elbow's bend and the wrist's."""
    forward: float = 0
    out: float = 12
    elbow: float = 15
    wrist: float = 0


@dataclass(frozen=True)
class Reach:
    """A hand at a place (for hips at rest), with what it holds turned by `aim`: pitch, yaw, roll."""
    at: tuple
    aim: tuple = (0, 0, 0)


@dataclass(frozen=True)
class Support:
    """The left hand on the right hand's weapon, at this place in the weapon's space."""
    at: tuple = (0, 0, 1.2)


@dataclass(frozen=True)
class Pose:
    """Places and angles are in the space of the bone Body, which `move` and `tumble` carry as a whole."""
    hips: tuple = (0, -0.06, 0)  # From their rest position.
    pelvis: tuple = (0, 0, 0)
    chest: tuple = (0, 0, 0)
    head: tuple = (0, 0, 0)
    left: object = Swing()
    right: object = Swing()
    left_foot: tuple = (-0.68, 0, 0, 0)  # The sole's x, y and z, and its pitch.
    right_foot: tuple = (0.68, 0, 0, 0)
    toes_out: float = 10
    move: tuple = (0, 0, 0)
    tumble: tuple = (0, 0, 0)

    def but(self, **changes):
        return replace(self, **changes)

    def plus(self, **changes):
        return replace(self, **{name: add(getattr(self, name), change) for name, change in changes.items()})

    def rotations(self):
        """Each bone's local rotation; Body's is left to `tumble`."""
        hips_at = add(BONES["Hips"][1], self.hips)
        pelvis, chest = _euler(self.pelvis), _euler(self.chest)
        chest_at = add(hips_at, _turned(pelvis, BONES["Chest"][1]))
        turns = {"Hips": pelvis, "Chest": _product(_inverse(pelvis), chest),
                 "Head": _product(_inverse(chest), _euler(self.head))}
        for side, x, arm, foot in (("L", -1, self.left, self.left_foot), ("R", 1, self.right, self.right_foot)):
            turns |= zip(("Arm" + side, "Forearm" + side, "Hand" + side), self._arm(arm, side, x, chest, chest_at))
            turns |= zip(("Leg" + side, "Shin" + side, "Foot" + side), self._leg(foot, side, x, pelvis, hips_at))
        return turns

    def _arm(self, arm, side, x, chest, chest_at):
        if isinstance(arm, Swing):
            return _euler((-arm.forward, 0, arm.out * x)), _euler((-arm.elbow, 0, 0)), _euler((arm.wrist, 0, 0))
        if isinstance(arm, Support):
            arm = Reach(add(self.right.at, _turned(_euler(self.right.aim), arm.at)), self.right.aim)
        shoulder = add(chest_at, _turned(chest, BONES["Arm" + side][1]))
        offset = _turned(_inverse(chest), add(add(arm.at, self.hips), times(shoulder, -1)))
        upper, fore = _two_bones(offset, UPPER_ARM, FOREARM, (0.7 * x, -0.7, -0.45), -1)
        hand = _product(_euler(arm.aim), _inverse(_euler(WEAPON_TURN)))
        return upper, fore, _product(_inverse(_product(_product(chest, upper), fore)), hand)

    def _leg(self, foot, side, x, pelvis, hips_at):
        joint = add(hips_at, _turned(pelvis, BONES["Leg" + side][1]))
        offset = _turned(_inverse(pelvis), add(add(foot[:3], (0, ANKLE, 0)), times(joint, -1)))
        thigh, shin = _two_bones(offset, THIGH, SHIN, (0.15 * x, 0.3, 1), 1)
        sole = _euler((foot[3], self.toes_out * x, 0))
        return thigh, shin, _product(_inverse(_product(_product(pelvis, thigh), shin)), sole)


def _track(times_, values):
    values = [[round(number, 3) for number in value] for value in values]
    return values[0] if all(value == values[0] for value in values) else dict(zip(times_, values))


def _continuous(quaternions):
    """Each on the same side as the one before, so that blending goes the short way."""
    result = []
    for q in quaternions:
        result.append(times(q, -1) if result and _dot(q, result[-1]) < 0 else q)
    return result


def clip(keys, loop=False, **more):
    """An AnimationClip from {seconds: Pose}. It ends at the last key."""
    moments, poses = [round(time, 3) for time in keys], list(keys.values())
    rotations = [pose.rotations() for pose in poses]
    tracks = {bone: {"rotation": _track(moments, _continuous(turns[bone] for turns in rotations))}
              for bone in rotations[0]}
    tracks["Hips"]["offset"] = _track(moments, [pose.hips for pose in poses])
    tracks["Body"] = {"offset": _track(moments, [pose.move for pose in poses]),
                      "rotation": _track(moments, [pose.tumble for pose in poses])}
    return {"class": "AnimationClip", "length": moments[-1], "loop": loop, "tracks": tracks, **more}


def cycle(length, pose_at, steps=8):
    """A looping clip from a function of the phase, which goes from 0 to 2 pi."""
    return clip({length * i / steps: pose_at(2 * math.pi * i / steps) for i in range(steps + 1)}, loop=True)
