"""The common kinds of enemy attack, as skills with parameters. docs/content.md lists them."""

from recipe import asset

# Sounds
SWING, SHOT, EXPLOSION, BLAST, WARNING, LASER = 4002, 4004, 4008, 4009, 4010, 4011
DASH, SLAM, SPAWN, FIRE, THROW = 4012, 4013, 4014, 4018, 4027

COMMON = {"windup": 0.6, "length": 1.3, "cooldown": 1.5, "range": 30, "shared": False, "countdown": 0, "power": 1,
          "ready": "AtkAwait", "animation": "Atk01"}
SHOOTING = {"shot": "EnemyOrb", "speed": 30, "radius": 2.5, "muzzle": [0, 4, 2.5], "bounces": 0, "flight": 3, "sound": SHOT}
LOBBING = {"shot": "EnemyGrenade", "flight": 1.2, "radius": 6, "muzzle": [0, 6, 1], "leaves": "", "explodes": True,
           "lasts": 6, "range": 36, "cooldown": 2.5, "sound": THROW}

# Where an effect goes
ON_CASTER = {"PositionRelativeType": "Self", "RotationRelativeType": "Self", "Parent": "Self"}
AT_CASTER = {"PositionRelativeType": "SelfPosition", "RotationRelativeType": "Self"}
TOWARDS_AIM = {"PositionRelativeType": "SelfPosition", "RotationRelativeType": "WorldRelativePosition"}
AT_AIM = {"PositionRelativeType": "WorldRelativePosition", "RotationRelativeType": "Self"}


def skill(name, entries, *defaults, **own):
    params = COMMON.copy()
    for more in (*defaults, own):
        params |= more
    asset(f"Skills/{name}", {
        "class": "Skill", "params": params, "name": name, "LengthTime": "$length", "CDTime": "$cooldown",
        "ShareCD": "$shared", "range": "$range", "SkillLineTimeLength": "$countdown", "Actions": entries})


def action(kind, **fields):
    return {"class": f"SkillAction_{kind}", **fields}


def at(time, what=None, **entry):
    return {"Time": time, **entry, **({"Action": what} if what else {})}


def prepare(what=None, **entry):
    return at(0, what, Animatior="$ready", LookAtTargetPosition=True, **entry)


def release(what, **entry):
    return at("$windup", what, **{"Animatior": "$animation", "SoundID": "$sound", **entry})


def effect(name, seconds, place, **more):
    return {"Name": name, "Duration": seconds, "IsCanTimeScale": True, **place, **more}


def show(*request, **more):
    """An effect that ends with the cast at the latest."""
    return action("CreateEntityCreateObject", createInfo=effect(*request, **more))


def warn(shape, place, width, depth, seconds="windup"):
    return show(f"FX_warn_{shape}_${{{seconds}}}", f"${seconds}", place, ScaleAdd=[width, 0, depth])


def charge():
    return show("FX_skill_charge", "$windup", ON_CASTER, Position="$muzzle")


def follow(seconds="$windup", speed=360):
    return action("LockLookAtTarget", duration=seconds, speed=speed)


def turn(start, end, seconds):
    return action("Rotation", list=[{"fromOffset": start, "toOffset": end, "relativeType": "Self", "speed": seconds}])


def sphere(where, delay, fx):
    return action("DoSphereDamage", postionRelative=where, lateTime=delay, lateTimeEffect=delay,
                  effect=effect(fx, 1.2, AT_AIM, SoundID="$impact", ScaleAdd="$radius"),
                  damageInfo={"range": "$radius", "atk": "$power", "type": "Boom", "fromType": "Skill", "ignoreTags": ["Boss"]})


def projectile(kind="FlyinObject", **fields):
    return action(kind, **{"ObjectName": "$shot", "AtkP": "$power", "AtkRange": "$radius", "fromType": "Skill",
                           "StartFlyPositionOffset": "$muzzle", "isCompleteOnHit": True, **fields})


def bullet(flash=True, sound=0):
    muzzle = {"hitCompleteEffect": {"Name": "FX_shot_muzzle", "Duration": 0.2, "Position": "$muzzle", "SoundID": sound,
                                    "PositionRelativeType": "Target", "RotationRelativeType": "Target"}}
    return projectile(Speed="$speed", MaxDuration="$flight", iReflectCount="$bounces", damageType="SimpleBullet",
                      playFlyingFirePointEffect=muzzle if flash else None)


def bomb():
    return projectile(Speed="$flight", MaxDuration="$lasts", Type="TargetPosition", damageType="Boom",
                      isHitOnComplete="$explodes", sendMessageToFlyingEntity=True,
                      hitCreateObject={"Name": "$leaves", "PositionRelativeType": "SelfPosition"})


def fan(kind, setting, **fields):
    return action(kind, flySetting=setting, count="$count", angleFromTo="$angles", **fields)


def summon(offset):
    return [at(0, show("FX_warn_circle_${windup}", "$windup", AT_CASTER, Position=offset, ScaleAdd=[3.5, 0, 3.5])),
            at("$windup", show("FX_enemy_spawn", 1, AT_CASTER, Position=offset), IgnoreEffectHandle=True),
            at("$windup", action("CreateNewEntity", entityName="$enemy", posOffset=offset))]


FUSE_MARKER = effect("FX_warn_circle_${fuse}", "$fuse", AT_AIM, ScaleAdd=["$radius", 0, "$radius"])

# Blows
skill("Strike", [
    prepare(warn("sector", ON_CASTER, "$reach", "$reach")),
    release(show("FX_skill_slash", 0.4, AT_CASTER, ScaleAdd="$reach")),
    at("$windup", action("DoDamage", Type="Sector", Range="$reach", Angle=45, AtkP="$power", withBuffName="$buffs",
                         DamageType="Melee", fromType="Attack"))],
    reach=10, range=8, cooldown=0.8, buffs=[], sound=SWING)

skill("Slam", [
    prepare(warn("circle", AT_CASTER, "$radius", "$radius"), SoundID=WARNING),
    release(sphere("Self", 0, "FX_skill_slam")),
    at("$windup", action("Selector", selectors=[{"ctxKey": "struck", "Center": [0, 4, 0], "Range": "$radius"}])),
    at("$windup", action("Repel", selectorCtxKey="struck", speed="$push", duration=0.2))],
    radius=12, range=11, windup=1, length=1.9, cooldown=3, power=1.5, push=35, animation="Skill04", sound=0, impact=SLAM)

# A thrust with a hop, then a swing.
BLOW = {"AtkP": "$power", "DamageType": "Melee", "fromType": "Attack"}
COMBO = action("DoDamageList", infos=[{**BLOW, "Type": "Box", "Center": [0, 4, "$half"], "BoxSize": [2, 4, "$half"]},
                                      {**BLOW, "Type": "Sector", "Range": "$reach", "Angle": 45}])
skill("Combo", [
    prepare(warn("lane", AT_CASTER, 5, "$thrust")),
    release(COMBO), at("$windup", action("ShortJump", speed=0.15)),
    at(1, warn("sector", ON_CASTER, "$reach", "$reach", seconds="pause"), Animatior="$ready", UpdateTargetPosition=True,
       LookAtTargetPosition=True),
    at(1.6, COMBO, ActionIndex=1, Animatior="Skill04", SoundID="$sound"),
    at(1.6, show("FX_skill_slash", 0.4, AT_CASTER, ScaleAdd="$reach"))],
    thrust=14, half=7, reach=10, range=11, windup=0.7, pause=0.6, length=2.2, cooldown=1.2, power=0.8, sound=SWING)

SPIN_STARTS, SPIN_THIRD = 0.9, 0.17  # Seconds; a turn takes the short way round, so it goes by thirds.
skill("Spin", [
    prepare(warn("circle", ON_CASTER, "$radius", "$radius"), SoundID=WARNING),
    release(action("PersistentDamage", **BLOW, Center=[0, 4, 0], Range="$radius", Duration="$seconds", EverTime=0.35)),
    at("$windup", warn("circle", ON_CASTER, "$radius", "$radius", seconds="seconds"), UpdateTargetPosition=True),
    at("$windup", action("Displacement", Duration="$seconds", Speed="$speed", DamageP=0, ignorePhysic=False)),
    *(at(round(SPIN_STARTS + SPIN_THIRD * i, 2), what) for i in range(9)
      for what in (turn(0, 120, SPIN_THIRD - 0.04), show("FX_skill_slash", 0.3, AT_CASTER, ScaleAdd="$radius")))],
    radius=7, speed=11, range=15, windup=SPIN_STARTS, seconds=1.5, length=2.7, cooldown=1.8, power=0.5,
    animation="AtkAwait", sound=DASH)

skill("Storm", [
    prepare(charge(), SoundID=WARNING),
    release(action("RandomPositionDoDamage", count="$count", rangeMinMax="$spread", spaceRange=8,
                   info={**sphere("TargetPosition", "$fuse", "FX_skill_bolt"), "waringEffect": FUSE_MARKER}),
            UpdateTargetPosition=True)],
    count=3, spread=[0, 8], radius=5, fuse=1.1, muzzle=[0, 10, -1], windup=0.5, length=2, range=36, cooldown=2.5,
    animation="Provocation", sound=0, impact=BLAST)

# The enemy's first `effectPlayInfos` is the wall.
skill("FireLane", [prepare(warn("lane", AT_CASTER, 5, 28), SoundID=WARNING),
                   release(action("FlyinObject06061"), EffectIndex=1, EffectOnActionPlay=True, IgnoreEffectHandle=True)],
      windup=1, length=1.8, range=26, cooldown=4, sound=FIRE)

skill("Blast", [prepare(warn("circle", AT_AIM, "$radius", "$radius"), SoundID=WARNING),
                release(sphere("TargetPosition", 0, "FX_skill_blast"))],
      radius=7, range=40, windup=1.2, length=1.9, cooldown=3, power=1.5, sound=0, impact=BLAST)

skill("Explode", [prepare(warn("circle", ON_CASTER, "$radius", "$radius"), SoundID=WARNING),
                  release(sphere("Self", 0, "FX_skill_blast")), at("$windup", action("KillSelf"))],
      radius=9, range=7, windup=1, power=2, sound=0, impact=EXPLOSION)

skill("FireWall", [
    prepare(),
    at("$windup", warn("box", AT_AIM, 24, 5, seconds="fuse"), UpdateTargetPosition=True, Animatior="$animation", SoundID=WARNING),
    at("$windup", action("DoBoxDamage", lateTime="$fuse", lateTimeEffect="$fuse",
                   effect=effect("FX_area_wall", 4.2, AT_AIM, SoundID="$sound"),
                   boxDamageInfo={"atkP": "$power", "halfExtents": [12, 7, 2.5], "ignoreTags": ["Boss"],
                                  "info": {"type": "Boom", "fromType": "Skill"}}))],
    range=40, windup=0.4, fuse=1, length=1.8, cooldown=5, sound=FIRE)

# Shots
skill("Shot", [prepare(charge()), at(0, follow()), release(bullet())], SHOOTING)

skill("Volley", [
    prepare(charge()), at(0, follow("$length", "$turn")),
    release(action("ContinuityFlyinObject", flyingInfo=bullet(sound="$sound"),
                   duration="$seconds", space="$gap", bShake=True, fShakeScope="$scatter"), SoundID=0)],
    SHOOTING, shot="EnemyBullet", speed=42, seconds=1, gap=0.2, scatter=5, turn=120, length=2, cooldown=2.5, power=0.6)

skill("Fan", [prepare(charge()), at(0, follow()), release(fan("FlyingObjectsWithAngle", bullet(), spaceTime="$gap"))],
      SHOOTING, count=5, angles=[-40, 40], gap=0, speed=26, windup=0.7, length=1.4, cooldown=2.5)

skill("Ricochet", [
    prepare(charge(), SoundID=WARNING), at(0, follow("$aiming")),
    at(0, fan("_FlyingAngleTipLine", bullet(flash=False), bFollowTarget=True, tipLine=effect("FX_warn_line", "$windup", {}))),
    release(fan("FlyingObjectsWithAngle", bullet()))],
    SHOOTING, shot="EnemyBullet", speed=60, bounces=2, count=1, angles=[0, 0], aiming=0.7, windup=1.2, length=1.8,
    range=40, cooldown=2.5, power=1.3)

skill("Weave", [prepare(charge()), at(0, follow()),
                release(projectile("FlyinObject0605", Speed="$speed", MaxDuration="$flight", damageType="SimpleBullet"))],
      shot="EnemyWavyOrb", speed=22, radius=2.5, muzzle=[0, 4, 0], flight=3, sound=SHOT)

skill("Dart", [
    prepare(warn("lane", ON_CASTER, 3, "$lane")), at(0, follow("$aiming")),
    release(action("FlyinObjects", infos=[{
        "ObjectName": "$shot", "AtkRange": "$radius", "AtkP": "$power", "Speed": "$speed", "LateDamageDuration": "$flight",
        "StartFlyPositionOffset": "$muzzle", "hitWithBuffNames": "$buffs", "damageType": "SimpleBullet", "fromType": "Skill"}]))],
    SHOOTING, shot="EnemyHarpoon", speed=60, flight=0.6, lane=38, aiming=0.4, buffs=[], windup=1.1, length=1.7, cooldown=2.2)

skill("Spray", [
    prepare(warn("sector", ON_CASTER, "$reach", "$reach"), SoundID=WARNING),
    release({**bullet(flash=False), **action("PersistentFlyinObjectRandomZ", duration="$seconds", space=0.07,
                                             startFlyDirctionYRandomRange=[-32, 32])})],
    SHOOTING, shot="EnemyFlame", speed=26, flight=0.6, reach=19, seconds=1, windup=0.9, length=2.2, range=16, cooldown=1.8,
    power=0.35, animation="AtkAwait", sound=FIRE)

skill("Sprinkler", [
    prepare(charge(), SoundID=WARNING), at(0, follow(0.4)), release(turn(-70, 70, "$seconds")),
    at("$windup", {**bullet(sound=SHOT), **action("PersistentFlyinObject", duration="$seconds", space="$gap")})],
    SHOOTING, speed=22, seconds=1.4, gap=0.14, windup=0.9, length=2.6, range=36, cooldown=2.5, power=0.8, sound=0)

skill("Beam", [
    prepare(warn("lane", ON_CASTER, 3.5, 50), SoundID=WARNING), at(0, charge()),
    release(show("FX_area_beam", "$seconds", {})), at("$windup", follow("$seconds", "$turn"))],
    muzzle=[0, 4, 2.5], windup=1, seconds=1.6, turn=18, length=2.9, range=40, cooldown=4,
    animation="AtkAwait", sound=LASER)

# Throws
skill("Lob", [prepare(follow()), release(bomb(), UpdateTargetPosition=True)], LOBBING)

skill("Shower", [
    prepare(follow()),
    release(action("FlyingManyObjects", flySetting=bomb(), count="$count", randomRange="$spread", repeatRange="$radius",
                   oneLockTarget=True), UpdateTargetPosition=True)],
    LOBBING, count=5, spread=14, windup=0.8, length=1.6, cooldown=4)

skill("Mortar", [
    prepare(follow()),
    release({**bomb(), **action("FlyingManyObject", count="$count", randomRange="$spread", repeatRange=9, deleyFire=0.2)},
            UpdateTargetPosition=True)],
    LOBBING, count=5, spread=12, power=0.9, windup=0.8, length=1.7, cooldown=4, animation="Skill03")

skill("Carpet", [
    prepare(follow()),
    release(fan("FlyingObjectsWithAngle060603", projectile(Speed=0.5, MaxDuration=4, damageType="Boom"),
                fOwnerDistance=8, fInterval="$step", fTimeInterval=0.12))],
    LOBBING, shot="EnemyTimeBomb", count=1, angles=[0, 0], step=10, windup=0.7, length=1.8, range=32, cooldown=4.5,
    animation="Skill04")

skill("Pylon", [
    prepare(warn("circle", {**AT_CASTER, "Position": [0, 0, "$ahead"]}, 3, 3)),
    release(fan("FlyingObjectToEndPos", projectile(Speed=1, MaxDuration=6, isHitOnComplete=False), fOwnerDistance="$ahead"))],
    shot="EnemyPylon", radius=0, muzzle=[0, 0, 0], count=1, angles=[0, 0], ahead=8, windup=0.8, length=1.4, range=32,
    cooldown=5.5, animation="Skill04", sound=SPAWN)

skill("Whirlwind", [prepare(follow()), release(bomb(), UpdateTargetPosition=True)], LOBBING,
      shot="EnemyWhirlwind", muzzle=[0, 0, 4], explodes=False, cooldown=7, animation="Skill04", sound=DASH)

skill("Boomerang", [
    prepare(follow()),
    release(projectile(Speed="$speed", MaxDuration=6, EndPositionOffset=[0, 4, 0], isHitOnComplete=False,
                       isCompleteOnHit=False, damageType="Melee"), UpdateTargetPosition=True)],
    shot="EnemyAxe", speed=26, radius=3.5, muzzle=[0, 4, 2.5], cooldown=3, animation="Skill03", sound=THROW)

skill("Eruption", [
    prepare(follow(), SoundID=WARNING),
    release(fan("FlyingObjectsWithAngleForward", projectile(Speed=1, MaxDuration=4, damageType="Boom"),
                fOwnerDistance=9, fInterval="$step"))],
    shot="EnemyEruption", radius=0, muzzle=[0, 0, 0], count=1, angles=[0, 0], step=9, windup=0.7, length=2, cooldown=4,
    range=40, animation="Skill04", sound=SLAM)

# Moves
skill("Dash", [
    prepare(warn("lane", TOWARDS_AIM, "$width", "$lane"), SoundID=WARNING),
    release(show("FX_skill_dust", "$seconds", ON_CASTER)),
    at("$windup", action("Displacement", Duration="$seconds", Speed="$speed", DamageP="$power", Range="$reach",
                         withBuffName="$buffs", DamageType="Melee", fromType="Skill",
                         hitEffect={"Name": "FX_shot_hit", "Duration": 0.4, "Position": [0, 4, 0],
                                    "PositionRelativeType": "TargetPosition"}))],
    speed=55, seconds=0.6, lane=33, width=6, reach=3, buffs=[], windup=0.8, length=1.7, range=26, cooldown=3, power=1.3,
    animation="Run", sound=DASH)

skill("Leap", [
    prepare(follow()),
    release(action("DisplacementInterpolation", interpolationType="Slerp", speed="$air", slerpCenterOffset=[0, -6, 0],
                   targetPosOffset=[0, 0, -2.5]), UpdateTargetPosition=True),
    at("$windup", warn("circle", AT_AIM, "$radius", "$radius", seconds="air")),
    at("$windup", sphere("TargetPosition", "$air", "FX_skill_slam"))],
    air=1, radius=8, windup=0.5, length=2.1, range=32, cooldown=4, power=1.5, ready="Crouch", animation="Jump",
    sound=DASH, impact=SLAM)

# It goes under with a bigger cloud for a longer way, and comes up where the hero stood.
skill("Burrow", [
    prepare(),
    release(show("FX_skill_slam", 0.8, AT_CASTER), UpdateTargetPosition=True),
    at("$windup", action("ScaleEffectByDistance", scaleK=[3, 3, 3], scaleAdd=0.08)),
    at("$windup", show("FX_skill_dust", "$fuse", ON_CASTER)),
    at("$windup", action("Displacement0602", AutoCalDuration=True, Speed="$speed", DamageP=0)),
    at("$windup", {**sphere("TargetPosition", "$fuse", "FX_skill_slam"), "waringEffect": FUSE_MARKER})],
    speed=26, fuse=1.2, radius=7, windup=0.5, length=2.6, range=26, cooldown=2.2, power=1.2, ready="Crouch",
    animation="AtkAwait", sound=DASH, impact=SLAM)

# Others
CALLING = {"windup": 1, "length": 1.7, "range": 0, "cooldown": 10, "ready": "Provocation",
           "animation": "Stand", "sound": SPAWN}
skill("Summon", [prepare(), release(None), *summon("$offset")], CALLING, enemy="", offset=[0, 0, 7])
skill("SummonPair", [prepare(), release(None), *summon("$offset"), *summon("$offset2")], CALLING,
      enemy="", offset=[0, 0, 7], offset2=[0, 0, -7])
skill("Transform", [prepare(), release(show("FX_enemy_spawn", 1, AT_CASTER, ScaleAdd=1), IgnoreEffectHandle=True),
                    at("$windup", action("CreateEntity", entityName="$enemy"))], CALLING, enemy="")
skill("Empower", [prepare(), release(action("ForBuff", forBuffList=[{"buffNames": "$buffs"}]))],
      CALLING, buffs=[])

# From a boss car, which must not turn to aim. Both count on the hero driving at CRUISE.
CRUISE, BOMB_FLIGHT = 120, 1.2

# The orbs fly the way of the cars but slower, and so drift back to the hero.
skill("CarWake", [at(0, charge(), SoundID=WARNING), release(fan("FlyingObjectsWithAngle", bullet(flash=False))),
                  at("$length", Animatior="Drive")],
      SHOOTING, speed=CRUISE - 17, muzzle=[0, 4, -9], radius=4, count=3, angles=[-8, 8], windup=0.8, length=1.4,
      range=60, cooldown=2.2, shared=True)

skill("CarBomb", [release({**bomb(), "EndPositionOffset": [0, 0, CRUISE * BOMB_FLIGHT]}, UpdateTargetPosition=True),
                  at("$length", Animatior="Drive")],
      LOBBING, shot="EnemyCarBomb", flight=BOMB_FLIGHT, windup=0.3, length=1, range=70, cooldown=2.2, shared=True, power=1.3)

# For single bosses
skill("Jackpot", [
    prepare(action("100501ShowGun"), SoundID=WARNING), at(0, charge()), at(0, follow("$length", 40)),
    at(0, warn("sector", ON_CASTER, 40, 40)),
    release(action("ContinuityFlyinObject", flyingInfo=bullet(sound="$sound"), duration=3, space=0.1, bShake=True,
                   fShakeScope=30), SoundID=0),
    at(4.7, action("100501HideGun"), Animatior="Guffaw")],
    SHOOTING, shot="EnemyBullet", speed=34, muzzle=[2, 4, 10], windup=1.4, length=5.8, cooldown=0, range=0, power=0.7)


def formation(index):
    return action("UAVMoveToLocation", updateWorldLocation=True, locationIndex=index, moveSpeed=0.7, moveAnimation="Run")


skill("DroneOrder", [prepare(formation("$formation")), release(action("UAVUseSkill", skillIndex="$skill")),
                     at("$back", formation(0))],
      formation=1, skill=0, back=3, windup=0.9, length=3.8, range=38, shared=True, cooldown=1, sound=WARNING)

# Straight ahead, so that a row of drones leaves lanes between its beams.
skill("DroneBeam", [at(0, warn("lane", ON_CASTER, 3.5, 50), Animatior="$ready"), at(0, charge()),
                    release(show("FX_area_beam", 1.3, {}))],
      muzzle=[0, 4, 2.5], windup=1.2, length=2.6, cooldown=0, animation="AtkAwait", sound=LASER)
