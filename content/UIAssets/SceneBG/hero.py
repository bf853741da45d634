"""The hero of the title picture, posed and photographed."""

from Kit.People._rig import BONES, Pose, Reach, Support
from recipe import asset

POSE = Pose(hips=(0, -0.2, 0), chest=(-3, 14, 0), pelvis=(0, 8, 0), head=(-2, -14, 3),
            right=Reach((0.75, 3.0, 1.05), (-24, -52, 0)), left=Support(),
            left_foot=(-1.05, 0, 0.35, 0), right_foot=(1.05, 0, -0.3, 0), toes_out=20)


def path(bone):
    parent = BONES[bone][0]
    return f"{path(parent)}/{bone}" if parent else bone


asset("UIAssets/SceneBG/PosedHero", {
    "use": "Kit/People/Cast/Hero",
    "children": [{"name": path(bone), "rotation": list(turn)} for bone, turn in POSE.rotations().items()]})
asset("UIAssets/SceneBG/hero.png",
      {"class": "ModelPicture", "of": "UIAssets/SceneBG/PosedHero", "size": 720, "view": [2, 172, 0], "outline": 7})
