"""The clips and controllers of people: what all share, and a set for each way of holding a weapon."""

from math import cos, sin

from recipe import asset

from _rig import Pose, Reach, Support, Swing, add, clip, cycle

REST = Pose()
BRACED = Pose(hips=(0, -0.22, 0), left_foot=(-0.75, 0, 0.55, 0), right_foot=(0.8, 0, -0.55, 0), toes_out=16)
CROUCHED = Pose(hips=(0, -1.15, -0.35), pelvis=(15, 0, 0), chest=(32, 0, 0), head=(14, 0, 0), toes_out=22,
                left=Swing(55, 14, 55), right=Swing(55, 14, 55), left_foot=(-0.85, 0, 0.1, 0),
                right_foot=(0.85, 0, 0.1, 0))
SEATED = Pose(hips=(0, -0.9, -0.2), left_foot=(-0.6, 0, 0.9, 0), right_foot=(0.6, 0, 0.9, 0),
              left=Swing(25, 6, 45), right=Swing(25, 6, 45))


def breathing(pose, length=2.2):
    return cycle(length, lambda t: pose.plus(hips=(0, 0.05 * cos(t) - 0.05, 0), chest=(1.8 * sin(t), 0, 0),
                                             head=(-2 * sin(t - 0.8), 0, 0)), steps=4)


def striding(arms, length, stride, lift, lean, swing):
    """`arms` holds what does not swing: the fields of a pose that carries a weapon."""
    def foot(x, t):
        return (x, lift * max(0, -sin(t + 0.5)) ** 1.3, stride * cos(t) - lean / 90, lift * (8 - 34 * cos(t - 0.5)))

    def pose_at(t):
        elbow = 18 + 4.5 * lean
        free = Pose(hips=(0, -0.14 - lean / 110 + (0.03 + lift / 6) * cos(2 * t + (1.2 if lift > 0.7 else 3.14)), 0),
                    pelvis=(lean / 2, 7 * cos(t), 0), chest=(lean, -swing / 5 * cos(t), 0),
                    head=(lean / 4 - 3, 0, 2 * sin(t)), toes_out=4,
                    left=Swing(-swing * cos(t) - lean / 2, 16, elbow),
                    right=Swing(swing * cos(t) - lean / 2, 16, elbow),
                    left_foot=foot(-0.55, t), right_foot=foot(0.55, t + 3.1416))
        return free.but(**arms).plus(chest=(lean, 3 * cos(t), 0)) if "chest" in arms else free.but(**arms)
    return cycle(length, pose_at)


def shooting(aimed, length, kick):
    hand = aimed.right
    kicked = aimed.but(right=Reach(add(hand.at, (0, 0.12 * kick, -0.42 * kick)), add(hand.aim, (-13 * kick, 0, 0))))
    kicked = kicked.plus(hips=(0, 0, -0.13 * kick), chest=(-6 * kick, 3 * kick, 0), head=(-3 * kick, 0, 0))
    return clip({0: aimed, 0.12 * length: kicked, 0.7 * length: aimed, length: aimed})


def flinching(pose):
    hit = pose.plus(hips=(0, -0.1, -0.45), chest=(-20, -8, 5), head=(-24, 10, 8)).but(left=Swing(45, 45, 50))
    return clip({0: pose, 0.07: hit, 0.2: pose.plus(hips=(0, -0.15, -0.1), chest=(7, 0, 0), head=(8, 0, 0)),
                 0.35: pose})


def striking(ready, wound, struck, through, length):
    return clip({0: ready, 0.3 * length: wound, 0.46 * length: struck, 0.64 * length: through, length: ready})


GUARD = BRACED.but(chest=(6, 16, 0), left=Reach((-0.8, 4.0, 1.7), (-40, 0, 0)),
                   right=Reach((0.9, 3.8, 1.0), (-50, 0, 0)))
PUNCHED = GUARD.but(hips=(0, -0.35, 0.5), chest=(14, -38, 0), right=Reach((0.2, 4.2, 3)), left=Swing(-20, 25, 90))
PUNCH = striking(GUARD, GUARD.but(hips=(0, -0.3, -0.3), chest=(-4, 42, 0), right=Reach((1.6, 3.9, -0.3))),
                 PUNCHED, PUNCHED, 0.55)

RAISED = BRACED.but(chest=(4, 14, 0), right=Reach((1.75, 3.7, 0.9), (-12, 10, -22)), left=Swing(25, 24, 55))
SLASH = striking(RAISED,
                 RAISED.but(hips=(0, -0.15, -0.35), chest=(-12, 48, 0), right=Reach((2.0, 5.3, -0.9), (-65, 35, -25))),
                 RAISED.but(hips=(0, -0.45, 0.55), chest=(18, -22, 0), right=Reach((0.6, 3.9, 2.6), (62, -8, -20))),
                 RAISED.but(hips=(0, -0.55, 0.6), chest=(26, -48, 0), right=Reach((-0.8, 3.0, 2.0), (105, -55, 0)),
                            left=Swing(-35, 30, 40)), 0.7)
THROW = striking(RAISED,
                 RAISED.but(hips=(0, -0.2, -0.4), chest=(-12, 55, 0), right=Reach((1.9, 5.0, -1.6), (-70, 40, 0)),
                            left=Swing(80, 25, 15)),
                 RAISED.but(hips=(0, -0.3, 0.4), chest=(10, -20, 0), right=Reach((1.3, 5.0, 2.2), (10, 0, 0))),
                 RAISED.but(hips=(0, -0.45, 0.55), chest=(22, -42, 0), right=Reach((-0.3, 3.3, 2.3), (70, -30, 0)),
                            left=Swing(-40, 25, 40)), 0.5)

PISTOL_AIM = BRACED.but(chest=(3, -24, 0), pelvis=(0, -12, 0), right=Reach((1.0, 4.0, 2.3)), left=Swing(-12, 24, 50),
                        left_foot=(-0.8, 0, -0.5, 0), right_foot=(0.75, 0, 0.55, 0))
RIFLE_AIM = BRACED.but(chest=(5, 36, 0), pelvis=(0, 18, 0), head=(3, 4, -5), right=Reach((1.0, 3.55, 1.2)),
                       left=Support((-0.3, 0.1, 0.8)))
HIP_AIM = BRACED.but(chest=(-3, 38, 0), pelvis=(0, 20, 0), right=Reach((1.05, 3.1, 0.6)),
                     left=Support((-0.4, 0.3, 1.1)))
ACROSS = {"chest": (0, 10, 0), "right": Reach((0.9, 3.0, 1.15), (-16, -62, 0)), "left": Support((0, 0.05, 1.5))}
SHOULDERED = {"right": Reach((1.85, 3.5, 1.0), (-42, 0, -20))}
HELD_UP = {"right": Reach((1.85, 3.2, 0.8), (8, 12, -14))}

# stance: (arms while it carries the weapon, pose when ready, attack, a second name for the attack's length)
STANCES = {
    "Unarmed": ({}, GUARD, PUNCH, "Punch"),
    "Pistol": ({"right": Reach((1.8, 2.9, 0.8), (32, 6, 0))}, PISTOL_AIM, shooting(PISTOL_AIM, 0.4, 1.1),
               "HandgunShooting"),
    "Rifle": (ACROSS, RIFLE_AIM, shooting(RIFLE_AIM, 0.3, 0.6), "GunAtk"),
    "Heavy": (ACROSS, HIP_AIM, shooting(HIP_AIM, 0.6, 1.3), "ShotgunShooting"),
    "Throw": (HELD_UP, RAISED, THROW, "BoomerangAtk"),
    "Melee": (SHOULDERED, RAISED, SLASH, "Slash"),
}

LIMP = Pose(left=Swing(5, 70, 25), right=Swing(-5, 100, 30), left_foot=(-1.1, 0, 0, 35), right_foot=(0.95, 0.15, 0, 20),
            toes_out=28)
FLUNG = Pose(chest=(12, 0, 0), head=(-15, 0, 0), left=Swing(85, 35, 20), right=Swing(110, 40, 30),
             left_foot=(-0.8, 0.6, 1.0, -20), right_foot=(0.8, 0.25, 0.5, 0))
ON_BACK = LIMP.but(move=(0, 0.85, 1.2), tumble=(-88, 0, 0), head=(10, 30, 0))
ON_FACE = LIMP.but(move=(0, 0.85, -1.6), tumble=(88, 0, 0), head=(-8, -55, 0), left=Swing(10, 130, 20))
KNEELING = Pose(hips=(0, -1.05, 0), chest=(16, 0, 0), head=(28, 0, 8), left_foot=(-0.6, 0, -0.9, 70),
                right_foot=(0.6, 0, -0.9, 70), left=Swing(12, 8, 5), right=Swing(12, 8, 5))
COWERING = CROUCHED.but(left=Reach((-1.5, 5.3, 2)), right=Reach((1.5, 5.3, 2)), head=(30, 0, 0))
CHEERING = BRACED.but(chest=(-10, 0, 0), head=(-18, 0, 0), left=Swing(10, 125, 30), right=Swing(10, 125, 30, 60))


def landing(lying, at):
    return {at: lying, at + 0.11: lying.plus(move=(0, 0.45, 0), head=(8, 0, 0)), at + 0.24: lying, at + 0.4: lying}


def rolling(turned):
    """Curled up and turned about the middle of the body."""
    angle = turned * 3.1416 / 180
    return COWERING.but(tumble=(turned, 0, 0), move=(0, 2.9 - 2.7 * cos(angle), -2.7 * sin(angle)))


COMMON = {
    "Death1": clip({0: REST, 0.2: FLUNG.but(move=(0, 1.5, -0.2), tumble=(-42, 0, 0)), **landing(ON_BACK, 0.45)}),
    "Death2": clip({0: REST, 0.15: REST.but(chest=(-18, 0, 0), head=(-25, 0, 0), left=Swing(20, 50),
                                            right=Swing(20, 50)),
                    0.4: KNEELING, 0.55: KNEELING.plus(chest=(6, 0, 0)), **landing(ON_FACE, 0.8)}),
    "Death3": clip({0: REST, 0.22: LIMP.but(move=(0, 2.6, -0.4), tumble=(-22, 190, 0)),
                    0.42: LIMP.but(move=(0.4, 2.2, 0), tumble=(-58, 330, 0)),
                    **landing(ON_BACK.but(tumble=(-88, 395, 0), move=(1, 0.85, 1.4)), 0.6)}),
    "CrouchDeath": clip({0: CROUCHED, 0.18: CROUCHED.but(tumble=(-30, 0, 0), move=(0, 0.4, 0)),
                         **landing(ON_BACK, 0.45)}),
    "Stunned": cycle(1.2, lambda t: Pose(hips=(0.22 * sin(t), -0.3, 0.15 * cos(t)),
                                         chest=(10 + 8 * cos(t), 0, 10 * sin(t)),
                                         head=(14 + 14 * cos(t - 0.9), 0, -18 * sin(t - 0.9)), toes_out=-12,
                                         left=Swing(14, 14 - 9 * sin(t), 6, 30),
                                         right=Swing(14, 14 + 9 * sin(t), 6, 30))),
    "CrouchDown": clip({0: REST, 0.3: CROUCHED}),
    "Crouch": breathing(CROUCHED, 1.6),
    "CrouchUp": clip({0: CROUCHED, 0.3: REST}),
    "Cower": cycle(0.3, lambda t: COWERING.plus(chest=(0, 0, 2 * sin(t)), head=(0, 6 * cos(t), 0)), steps=4),
    "HandsUp": cycle(0.6, lambda t: Pose(hips=(0, -0.3, -0.15), head=(4, 14 * sin(t), 0), toes_out=-10,
                                         left=Swing(10, 112 + 9 * sin(t), 20), right=Swing(10, 112 - 9 * sin(t), 20)),
                     steps=4),
    "Wave": cycle(0.8, lambda t: Pose(chest=(0, 0, 5), head=(-5, 0, -7), left=Reach((-1.25, 2.7, 0.25), (90, 0, 0)),
                                      right=Swing(15, 118 + 20 * sin(t), 25)), steps=4),
    "Laugh": cycle(0.36, lambda t: Pose(hips=(0, -0.14 + 0.08 * sin(t), 0), chest=(-13 + 3 * sin(t), 0, 0),
                                        head=(-26 + 6 * sin(t), 0, 0), left=Reach((-1.25, 2.7, 0.2), (90, 0, 0)),
                                        right=Reach((1.25, 2.7, 0.2), (60, 20, 0))), steps=4),
    "Cheer": clip({0: REST, 0.25: CROUCHED, 0.5: CHEERING.but(move=(0, 1, 0)), 0.7: CHEERING,
                   1.1: CHEERING.plus(head=(0, 0, 6)), 1.4: REST}),
    "Jump": clip({0: REST, 0.15: CROUCHED, 0.4: FLUNG.but(move=(0, 2.6, 0)), 0.65: CROUCHED, 0.85: REST}),
    "Roll": clip({0: CROUCHED, **{0.05 + turned / 800: rolling(turned) for turned in range(60, 361, 60)},
                  0.62: REST.but(tumble=(360, 0, 0))}),
    "Sit": breathing(SEATED),
    "Drive": cycle(1.6, lambda t: SEATED.but(chest=(4, 0, 3 * sin(t)), left=Reach((-0.7, 3.8 + 0.15 * sin(t), 1.6)),
                                             right=Reach((0.7, 3.8 - 0.15 * sin(t), 1.6))), steps=4),
    "Throw": THROW,
    "Slash": SLASH,
}
for name, made in COMMON.items():
    asset(f"Kit/People/Clips/{name}", made)


def common(name, **options):
    return {"clip": f"Kit/People/Clips/{name}", **options}


asset("Kit/People/Controllers/Base", {
    "class": "AnimatorController", "params": {"stance": "Unarmed", "attack": "Punch"}, "entry": "Stand", "fade": 0.12,
    "states": {
        **{state: "Kit/People/Clips/${stance}/" + name for state, name in
           {"Stand": "Stand", "Idle": "Stand", "Walk": "Walk", "Run": "Run", "AtkAwait": "Aim"}.items()},
        "Atk01": {"clip": "Kit/People/Clips/${stance}/Attack", "clipName": "$attack", "fade": 0.04},
        **{state: {"clip": "Kit/People/Clips/${stance}/Attack", "fade": 0.06}
           for state in ("Atk02", "Atk03", "Atk04", "Atk05", "Skill01", "Skill02")},
        "Skill03": common("Throw"), "Skill04": common("Slash"),
        "UAtk": {"clip": "Kit/People/Clips/${stance}/Flinch", "clipName": "UnderAttack", "fade": 0.03},
        **{state: common(state, final=True) for state in ("Death1", "Death2", "Death3", "CrouchDeath")},
        "Death": common("Death1", final=True),
        "Dizziness": common("Stunned"), "Vertigo": common("Stunned"),
        "CrouchDown": common("CrouchDown", next="Crouch"), "Crouch": common("Crouch"),
        "CrouchUp": common("CrouchUp", next="Stand"), "Squatting": common("Cower"), "HandScare": common("HandsUp"),
        "Introduce": common("Wave"), "Guffaw": common("Laugh"), "Provocation": common("Cheer", next="Stand"),
        "Opening": common("Cheer", next="Stand"), "IsShow": common("Cheer", next="<"), "Jump": common("Jump"),
        "Roll": common("Roll"), "Seated": common("Sit"), "Drive": common("Drive"),
    },
})

for stance, (arms, ready, attack, attack_name) in STANCES.items():
    standing = Pose(left=Swing(4, 15, 22), right=Swing(4, 15, 22), left_foot=(-0.74, 0, 0.15, 0),
                    right_foot=(0.74, 0, -0.12, 0), toes_out=14, head=(-3, 0, 0)).but(**arms)
    clips = {"Stand": breathing(standing), "Walk": striding(arms, 0.8, 0.85, 0.4, 3, 26),
             "Run": striding(arms, 0.48, 1.3, 1.05, 14, 58), "Aim": breathing(ready, 1.4), "Attack": attack,
             "Flinch": flinching(standing)}
    for name, made in clips.items():
        asset(f"Kit/People/Clips/{stance}/{name}", made)
    asset(f"Kit/People/Controllers/{stance}",
          {"use": "Kit/People/Controllers/Base", "with": {"stance": stance, "attack": attack_name}})
