"""The buff assets: those on offer with their texts, and those that weapons, skills and the level hand out."""

from Config.Buffs._offered import OFFERED
from Config.Buffs._parts import FREEZE, HEAVY_HIT, INSTANT, PERMANENT, POISON, changes, follows, kind, placed, plus, share
from recipe import asset, label, table, text

FIRST_TEXT_KEY = 47000
TOP_QUALITY = 3
# An enemy's poison effect is scaled by its model's scale / 300.
ON_AN_ENEMY = [299, 299, 299]

written = []


def buff(name, fields):
    asset(f"Config/Buffs/{name}", {"Duration": PERMANENT, "MaxRepeatCount": 1, "TypeName": name, **fields})
    written.append(name)


def offer(family, is_stronger, key):
    name, values = "Z_" * is_stronger + family.name, family.values[is_stronger]
    descriptions = family.stronger if is_stronger and family.stronger else family.descriptions
    # A no-break space keeps the grade with the name when a narrow row wraps it.
    text(key, *(f"{title}\u00a0{{0}}" + "+" * is_stronger for title in family.titles))
    text(key + 1, *(description.format(*values) for description in descriptions))
    buff(name, {
        "displayName": str(key), "displayInfo": str(key + 1), "IconName": f"buff_{name}", "TypeName": family.name,
        "Quality": min(family.quality + is_stronger, TOP_QUALITY), "MaxRepeatCount": family.stacks,
        "displayToPlayer": True, "isPlayDefaultAddEffect": True, **family.fields(*values),
    })


for index, family in enumerate(OFFERED):
    for is_stronger in range(len(family.values)):
        offer(family, is_stronger, FIRST_TEXT_KEY + 4 * index + 2 * is_stronger)


def poison(attack_share, **effect):
    # A little over four seconds, so that the fourth tick lands.
    return kind("Poisoning", Duration=4.2, space=1, damage=attack_share,
                EffectInfos=[follows("poison", SoundID=POISON, **effect)])


def stun(seconds):
    return kind("Vertigo", Duration=seconds, OnAddEffect=follows("stun"))


def boost(target, speed_share, **fields):
    return kind("CarSpeedChange", targetEntity=target, value=speed_share, **fields)


# The hero's own
buff("LockHp3S", changes({"prop": "LockHp", "calculation": "SetValue", "value": 1}, Duration=3,
                         OnAddEffect=follows("guard")))
buff("BuffInfo_AttackSpeedPassive", kind("GunAttackPassive", propList=[share("AtkSpeed", 0.05)]))
buff("BuffInfo_AttackDamagePassive", kind("GunAttackPassive", propList=[plus("AddAtk", 0.05)]))
buff("XiXueGuiDefault_BuffInfo", changes(share("Hemophagia", 0.00002, of="MaxHp"), CanDataRefresh=True))

# What the hero does to enemies. A name that fills its stacks on anyone is offered no more, so these are never offered.
for percent in (30, 50):
    buff(f"EnemyPoison{percent}", poison(percent / 100, ScaleAdd=ON_AN_ENEMY))
for percent in (50, 80):
    buff(f"EnemyFrozen{percent}", kind("Frozen", Duration=2, frozenP=percent / 100, forzenMaterial="Kit/Materials/Ice",
                                       OnAddEffect=follows("frost", SoundID=FREEZE)))
buff("EnemyStun", stun(1.2))
buff("EnemyLethal", kind("Lethal", Duration=INSTANT, OnAddEffect=placed("lethal", 0.9, SoundID=HEAVY_HIT)))
buff("Template_Vertigo", stun(1))

# What enemies do to the hero
buff("HeroPoison", poison(0.15))
buff("HeroSlow", changes(share("MoveSpeed", -0.35), Duration=2, BuffType="Frozen",
                         OnAddEffect=follows("frost", SoundID=FREEZE)))
buff("HeroStun", stun(0.8))

# The enemies' own
buff("BossImmunity", kind("InvalidationBuffType", buffTypes=["Lethal", "Vertigo"]))
buff("BossFullSteam", changes(share("MoveSpeed", 0.9)))
buff("BossBracing", changes(plus("ReduceAtk", 0.4), share("MoveSpeed", 0.4)))
buff("EnemyFrenzy", changes(share("MoveSpeed", 0.6), plus("ReduceAtk", 0.3), Duration=5, OnAddEffect=follows("guard")))
buff("BossOnWalkSpeed", changes(share("MoveSpeed", -0.5)))

# Cars
buff("BossCarOndamageAddSpeed", boost("Boss", 0.3, Duration=INSTANT))
buff("BossCarOndamageReduceSpeed", boost("Boss", -0.3, Duration=INSTANT))
buff("BossCarFlinch", kind("CarSpeedOndamageChange", value=0.1))
buff("CarBoost", boost("All", 0.6, Duration=INSTANT))
buff("CarSkid", boost("Player", -0.3, Duration=INSTANT))
buff("CarNitro", boost("Player", 1, Duration=2, clearOnRemove=True, missDamage=True, OnAddEffect=follows("guard")))

label("BuffInfo", "Config/Buffs/*")
table("ConfigTable/ScriptableObjectShotp.txt", "strName strPath", [[name, f"Config/Buffs/{name}"] for name in written])
