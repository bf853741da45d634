"""The hero's controllers: the people's with the death god's clips for a level, and the idles of the previews."""

from math import cos, sin

from recipe import asset

from Kit.People._rig import Pose, Reach, Swing, clip, cycle

FOLDER = "Models/PlayerModels"

STANDING = Pose(left=Swing(4, 15, 22), right=Swing(4, 15, 22), left_foot=(-0.8, 0, 0.2, 0), right_foot=(0.8, 0, -0.15, 0),
                toes_out=16, head=(-3, 0, 0))
CROUCHED = STANDING.but(hips=(0, -1, -0.3), chest=(28, 0, 0), head=(12, 0, 0), left=Swing(-30, 25, 40),
                        right=Swing(-30, 25, 40))
FOLDED = Pose(head=(24, 0, 0), left=Reach((0.5, 4, 1)), right=Reach((-0.5, 3.7, 1.1), (-60, -60, 0)))
SPREAD = Pose(chest=(-10, 0, 0), head=(-14, 0, 0), left=Swing(10, 85, 15), right=Swing(10, 85, 15),
              left_foot=(-0.5, 0.2, -0.3, 35), right_foot=(0.5, 0.4, -0.4, 40))
SALUTE = STANDING.but(chest=(-7, -12, 4), head=(-10, 0, -6), right=Reach((2.1, 5.6, 0.7), (-62, 20, 0)),
                      left=Reach((-1.3, 2.7, 0.25), (90, 0, 0)))

asset(f"{FOLDER}/Clips/Rise", clip({0: FOLDED.but(move=(0, -8, 0)), 0.3: FOLDED.but(move=(0, -7.5, 0)),
                                    1.3: FOLDED.but(move=(0, 1.6, 0)), 1.55: SPREAD.but(move=(0, 2.2, 0)),
                                    1.95: SPREAD.but(move=(0, 2, 0)), 2.2: CROUCHED, 2.5: STANDING}))
asset(f"{FOLDER}/Clips/Whirl", cycle(2, lambda t: SPREAD.but(
    chest=(0, 0, 0), right=Reach((1, 4, 2.2)), move=(0, 0.7 + 0.15 * sin(t), 0)), steps=4))
asset(f"{FOLDER}/Clips/Show", clip({
    0: STANDING, 0.25: CROUCHED, 0.5: SPREAD.but(move=(0, 0.9, 0), tumble=(0, 170, 0)),
    0.8: CROUCHED.but(tumble=(0, 360, 0)), 1.05: SALUTE.but(tumble=(0, 360, 0)),
    1.6: SALUTE.but(tumble=(0, 360, 0)).plus(head=(3, 0, 5)), 1.9: STANDING.but(tumble=(0, 360, 0))}))

for stance in ("Unarmed", "Pistol", "Rifle", "Heavy", "Throw"):
    asset(f"{FOLDER}/Controllers/{stance}", {
        "use": f"Kit/People/Controllers/{stance}",
        "states": {"SiShen_ChuChang": {"clip": f"{FOLDER}/Clips/Rise", "fade": 0, "next": "Stand"},
                   "SiShenJiNeng": f"{FOLDER}/Clips/Whirl"}})

# The right hand, by the number in an idle's name: a boomerang, a lightning gun, a gun.
HOLDS = {1: Reach((2, 3.5, 0.9), (-25, 62, 0)), 2: Reach((2.05, 3.7, 0.8), (-62, 48, 0)),
         3: Reach((1.85, 3, 0.9), (18, 42, 0))}
ON_HIP = Reach((-1.3, 2.7, 0.25), (90, 0, 0))


def breathing(t):
    return {"hips": (0, 0.05 * cos(t) - 0.05, 0), "chest": (1.8 * sin(t), 0, 0), "head": (-2 * sin(t - 0.8), 0, 0)}


# character: (seconds, the pose at a phase)
MANNERS = {
    "Default": (2.4, lambda t: STANDING.but(chest=(0, -6, 0), left=Swing(2, 20, 30)).plus(**breathing(t))),
    "XiZhuang": (3.2, lambda t: STANDING.but(left=Swing(0, 20, 4), left_foot=(-0.55, 0, 0.1, 0), chest=(-3, 0, 0),
                                             right_foot=(0.55, 0, 0, 0), head=(-2, 12 * sin(t), 0)).plus(**breathing(t))),
    "XiXueGui": (3, lambda t: STANDING.but(left=Reach((-0.2, 3.9, 1.2), (0, 80, 0)), chest=(-5, -10, 0), head=(8, 6, 4),
                                           left_foot=(-0.45, 0, 0.4, 0), right_foot=(0.5, 0, -0.2, 0)).plus(**breathing(t))),
    "NiuZai": (2.6, lambda t: STANDING.but(left=ON_HIP, hips=(0.22, -0.12, 0), pelvis=(0, 0, 6), head=(2, 0, -5),
                                           left_foot=(-1.1, 0, 0.5, -8 - 8 * sin(2 * t))).plus(**breathing(t))),
    "XiaoChou": (1.2, lambda t: STANDING.but(hips=(0.25 * sin(t), -0.2 + 0.1 * cos(2 * t), 0), toes_out=34,
                                             chest=(0, 0, -6 * sin(t)), head=(-4, 0, 12 * sin(t)),
                                             left=Swing(10, 100 + 16 * sin(t), 35))),
    "SiShen": (3, lambda t: SPREAD.but(move=(0, 0.45 + 0.22 * sin(t), 0), chest=(4, 0, 0), head=(6, 0, 0),
                                       left=Swing(25, 32 + 5 * cos(t), 40))),
}

states = {"IsShow": {"clip": f"{FOLDER}/Clips/Show", "next": "<"}}
for character, (length, pose_at) in MANNERS.items():
    for family, hold in HOLDS.items():
        name = f"{character}_WQ{family}_Stand"
        asset(f"{FOLDER}/Clips/{name}", cycle(length, lambda t: pose_at(t).but(right=hold)))
        states[name] = f"{FOLDER}/Clips/{name}"
asset(f"{FOLDER}/Controllers/Show",
      {"class": "AnimatorController", "entry": "Default_WQ3_Stand", "fade": 0.2, "states": states})
