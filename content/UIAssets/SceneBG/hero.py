"""The hero of the title picture, posed and photographed."""

import math

from Kit.People._rig import BONES, Pose, Reach, Support
from recipe import asset

POSE = Pose(hips=(0, -0.2, 0), chest=(-3, 14, 0), pelvis=(0, 8, 0), head=(-2, -14, 3),
            right=Reach((0.9, 3.0, 1.15), (-20, -60, 0)), left=Support((0, 0.05, 1.5)),
            left_foot=(-1.05, 0, 0.35, 0), right_foot=(1.05, 0, -0.3, 0), toes_out=20)


def path(bone):
    parent = BONES[bone][0]
    return f"{path(parent)}/{bone}" if parent else bone


def degrees(x, y, z, w):
    """A quaternion as pitch, yaw and roll."""
    angles = (math.asin(max(-1, min(1, 2 * (w * x - y * z)))), math.atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y)),
              math.atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z)))
    return [round(math.degrees(angle), 2) for angle in angles]


asset("UIAssets/SceneBG/PosedHero", {
    "use": "Kit/People/Cast/Hero",
    "children": [{"name": path(bone), "rotation": degrees(*turn)} for bone, turn in POSE.rotations().items()]})
asset("UIAssets/SceneBG/hero.png",
      {"class": "ModelPicture", "of": "UIAssets/SceneBG/PosedHero", "size": 720, "view": [2, 172, 0], "outline": 7})
