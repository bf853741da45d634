"""Every buff that the hero can be offered."""

from typing import Callable, NamedTuple

from Config.Buffs._parts import (
    BLOCK, DASH, EXPLOSION, HEAL, INSTANT,
    aura, changes, follows, kind, placed, plus, share,
)

# Each of the three cards of an offer comes from one group. The doctor sells CARE, the arms dealer the others.
POWER, TRICKS, CARE = "power", "tricks", "care"

FOOD = ("HanBao", "PiSa", "ShuTiao", "KeLe")


class Buff(NamedTuple):
    """`values` holds the numbers of the buff and, if it has one, of its "Z_" variant; they go to `fields` and fill the
    descriptions. One without a variant names the `companion` that doubling its power adds."""

    name: str
    group: str
    quality: int
    values: list
    fields: Callable
    titles: tuple
    descriptions: tuple
    stronger: tuple = ()  # the variant's descriptions, where other numbers do not say it
    stacks: int = 1
    companion: str = ""
    odds: int = 0  # by its quality, unless given
    from_level: int = 0


OFFERED = [
    Buff("AtkUp", POWER, 1, [[15], [30]], lambda n: changes(plus("AddAtk", n / 100)),
         ("重型弹药", "重型彈藥", "Heavy Rounds"),
         ("伤害提高{0}%", "傷害提高{0}%", "Deal {0}% more damage"), stacks=5, odds=140),
    Buff("AtkSpeedUp1", POWER, 1, [[12], [24]], lambda n: changes(share("AtkSpeed", n / 100), CanDataRefresh=True),
         ("快枪手", "快槍手", "Quick Hands"),
         ("射速提高{0}%", "射速提高{0}%", "Shoot {0}% faster"), stacks=5, odds=140),
    Buff("AtkSpeedUp3", POWER, 3, [[35], [60]], lambda n: changes(share("AtkSpeed", n / 100), CanDataRefresh=True),
         ("火力全开", "火力全開", "Overdrive"),
         ("射速大幅提高{0}%", "射速大幅提高{0}%", "Shoot a blazing {0}% faster")),
    Buff("CritUp", POWER, 1, [[12], [24]], lambda n: changes(plus("CriticalChance", n / 100)),
         ("鹰眼", "鷹眼", "Eagle Eye"),
         ("暴击率提高{0}%", "暴擊率提高{0}%", "+{0}% chance of a critical hit"), stacks=3),
    Buff("CritDamageUp", POWER, 1, [[50], [100]], lambda n: changes(plus("CriticalDouble", n / 100)),
         ("致命一击", "致命一擊", "Brutal Hits"),
         ("暴击伤害提高{0}%", "暴擊傷害提高{0}%", "+{0}% critical damage"), stacks=3, from_level=3),
    Buff("ArmourBreak", POWER, 1, [[15], [30]],
         lambda n: changes(share("BreakDefense", n / 100, of="Atk"), CanDataRefresh=True),
         ("破甲", "破甲", "Armour Breaker"),
         ("无视相当于攻击力{0}%的防御", "無視相當於攻擊力{0}%的防禦", "Ignore defence worth {0}% of your attack"),
         odds=60, from_level=3),
    Buff("Fury", POWER, 2, [[1], [2]], lambda n: kind("ChangePropByLostHp", propList=[plus("AddAtk", n / 100)]),
         ("背水一战", "背水一戰", "Last Stand"),
         ("每损失1%生命\n伤害提高{0}%", "每損失1%生命\n傷害提高{0}%", "+{0}% damage for each 1% of health lost")),
    Buff("Adrenaline", POWER, 2, [[15, 40], [25, 60]],
         lambda p, n: kind("ChangePropAtKTime", activeP=p / 100, activeC=3, propList=[share("AtkSpeed", n / 100)],
                           EffectInfos=[follows("haste")]),
         ("肾上腺素", "腎上腺素", "Adrenaline"),
         ("命中时{0}%几率射速提高{1}%，持续3秒", "命中時{0}%機率射速提高{1}%，持續3秒",
          "{0}% of hits make you shoot {1}% faster for 3 s")),
    Buff("Deadeye", POWER, 2, [[10, 3], [15, 5]],
         lambda p, n: kind("ChangePropAtKTimes", activeP=p / 100, activeC=n, propList=[plus("CriticalChance", 1)],
                           EffectInfos=[follows("deadeye")]),
         ("死亡凝视", "死亡凝視", "Deadeye"),
         ("命中时{0}%几率连续暴击{1}次", "命中時{0}%機率連續暴擊{1}次", "{0}% of hits start a run of {1} critical hits")),
    Buff("TrajectoryForward", POWER, 3, [[]], lambda: kind("TrajectoryForward"),
         ("双管齐下", "雙管齊下", "Extra Barrel"),
         ("正前方子弹+1", "正前方子彈+1", "One more bullet straight ahead"), stacks=2, companion="AtkUp", odds=55),
    Buff("RapidlyFire", POWER, 3, [[]], lambda: kind("RapidlyFire"),
         ("连发", "連發", "Burst Fire"),
         ("每次多射一轮，单发伤害降低", "每次多射一輪，單發傷害降低", "One more volley per shot; each bullet hurts less"),
         stacks=2, companion="AtkUp", odds=55),

    Buff("TrajectoryOblique", TRICKS, 3, [[]], lambda: kind("TrajectoryOblique"),
         ("散射", "散射", "Spread Shot"),
         ("两侧斜射各+1", "兩側斜射各+1", "One more bullet to each side"),
         stacks=2, companion="AtkSpeedUp1", odds=70),
    Buff("PlayerBulletEjection", TRICKS, 3, [[]], lambda: kind("PlayerBulletEjection"),
         ("连锁弹射", "連鎖彈射", "Chain Shot"),
         ("子弹命中后弹向附近的敌人", "子彈命中後彈向附近的敵人", "Bullets jump on to nearby enemies"),
         companion="AtkUp", odds=70),
    Buff("RangeDamage", TRICKS, 2, [[]], lambda: kind("RangeDamage"),
         ("穿透", "穿透", "Piercing Shot"),
         ("子弹可穿透敌人", "子彈可穿透敵人", "Bullets pass through enemies"), companion="AtkSpeedUp1"),
    Buff("Reflect", TRICKS, 1, [[2], [4]], lambda n: kind("Reflect", reflectCount=n),
         ("跳弹", "跳彈", "Ricochet"),
         ("子弹撞墙后多反弹{0}次", "子彈撞牆後多反彈{0}次", "Bullets bounce off walls {0} more times"), stacks=2, odds=70),
    Buff("Knockback", TRICKS, 1, [[30], [60]], lambda p: kind("Repel", repelP=p / 100, speed=45, duration=0.2),
         ("冲击", "衝擊", "Shove"),
         ("命中时{0}%几率将敌人远远击退", "命中時{0}%機率將敵人遠遠擊退", "{0}% of hits hurl the enemy back"), odds=70),
    Buff("Echo", TRICKS, 2, [[30], [60]],
         lambda p: kind("DoDamageAgain", againP=p / 100, lateTime=0.15, effectIndex=0,
                        damageInfo={"damage": 0.8, "type": "Buff", "fromType": "Buff"},
                        EffectInfos=[placed("echo", 0.6, "TargetPosition")]),
         ("追击", "追擊", "Aftershock"),
         ("{0}%几率追击，造成攻击力80%的伤害", "{0}%機率追擊，造成攻擊力80%的傷害", "{0}% of shots strike again for 80% of your attack")),
    Buff("KillDoDamage", TRICKS, 2, [[100], [200]],
         lambda n: kind("KillDoDamage", effectInfoIndex=0,
                        damageInfo={"range": 10, "atk": n / 100, "type": "Boom", "fromType": "Buff",
                                    "ignoreTags": ["Player"]},
                        EffectInfos=[placed("explode", 1.3, "WorldRelativePosition", SoundID=EXPLOSION)]),
         ("死亡爆破", "死亡爆破", "Parting Gift"),
         ("敌人死亡时爆炸，造成{0}%攻击力的伤害", "敵人死亡時爆炸，造成{0}%攻擊力的傷害",
          "Fallen enemies explode for {0}% of your attack")),
    Buff("PoisonShot", TRICKS, 2, [[40, 30], [70, 50]],
         lambda p, n: kind("SendBuff", sendP=p / 100, BuffName=f"EnemyPoison{n}"),
         ("剧毒弹", "劇毒彈", "Venom"),
         ("{0}%几率使敌人中毒，每秒受到{1}%攻击力伤害", "{0}%機率使敵人中毒，每秒受到{1}%攻擊力傷害",
          "{0}% of hits poison for {1}% of your attack a second")),
    Buff("FrostShot", TRICKS, 2, [[30, 50], [50, 80]],
         lambda p, n: kind("SendBuff", sendP=p / 100, BuffName=f"EnemyFrozen{n}"),
         ("冰冻弹", "冰凍彈", "Frostbite"),
         ("{0}%几率使敌人减速{1}%，持续2秒", "{0}%機率使敵人減速{1}%，持續2秒", "{0}% of hits slow the enemy by {1}% for 2 s")),
    Buff("StunShot", TRICKS, 2, [[12], [24]], lambda p: kind("SendBuff", sendP=p / 100, BuffName="EnemyStun"),
         ("震荡弹", "震盪彈", "Concussion"),
         ("{0}%几率击晕首领以外的敌人", "{0}%機率擊暈首領以外的敵人", "{0}% of hits stun; bosses are immune")),
    Buff("Headshot", TRICKS, 3, [[4], [8]], lambda p: kind("SendBuff", sendP=p / 100, BuffName="EnemyLethal"),
         ("一击必杀", "一擊必殺", "Headshot"),
         ("{0}%几率秒杀首领以外的敌人", "{0}%機率秒殺首領以外的敵人", "{0}% of hits kill outright; bosses are immune"),
         from_level=3),
    Buff("MoveSpeedUp", TRICKS, 1, [[12], [24]], lambda n: changes(share("MoveSpeed", n / 100)),
         ("疾行", "疾行", "Fleet Foot"),
         ("移动速度提高{0}%", "移動速度提高{0}%", "Move {0}% faster"), stacks=2, odds=70),
    Buff("GoldUp", TRICKS, 1, [[20], [40]], lambda n: changes(plus("MoneyAdd", n)),
         ("赏金猎人", "賞金獵人", "Bounty Hunter"),
         ("本次战斗金币收益提高{0}%", "本次戰鬥金幣收益提高{0}%", "{0}% more gold from this run"), stacks=3, odds=50),

    Buff("MaxHpUp", CARE, 1, [[20], [40]], lambda n: changes(share("MaxHp", n / 100)),
         ("强健体魄", "強健體魄", "Big Heart"),
         ("生命上限提高{0}%", "生命上限提高{0}%", "+{0}% maximum health"), stacks=5, odds=130),
    # An instant change of health applies once as it is added and once more as it leaves.
    Buff("Heal", CARE, 1, [[40], [80]], lambda n: changes(share("Hp", n / 200, of="MaxHp"), Duration=INSTANT),
         ("急救包", "急救包", "First Aid"),
         ("立即恢复约{0}%生命", "立即恢復約{0}%生命", "Restore about {0}% of your health now"),
         stacks=99, odds=130, from_level=2),
    Buff("ArmourUp", CARE, 1, [[10], [20]], lambda n: changes(plus("ReduceAtk", n / 100)),
         ("防弹衣", "防彈衣", "Flak Vest"),
         ("受到的伤害降低{0}%", "受到的傷害降低{0}%", "Take {0}% less damage"), stacks=2),
    # Thorns count a buff's share twice.
    Buff("Thorns", CARE, 1, [[100], [200]], lambda n: changes(plus("ReturnAtk", n / 200)),
         ("荆棘", "荊棘", "Thorns"),
         ("将{0}%的伤害反弹给攻击者", "將{0}%的傷害反彈給攻擊者", "Attackers take {0}% of the damage they deal"), odds=70),
    # A point of lifesteal heals 100.
    Buff("Lifesteal", CARE, 2, [[0.3], [0.6]],
         lambda n: changes(share("Hemophagia", n / 10000, of="MaxHp"), CanDataRefresh=True),
         ("嗜血", "嗜血", "Bloodthirst"),
         ("每次命中恢复{0}%生命", "每次命中恢復{0}%生命", "Each shot that hits restores {0}% health"), stacks=2),
    Buff("Dodge", CARE, 1, [[12], [24]],
         lambda p: kind("SimpleMiss", p=p / 100, PriorityLevel=40, EffectInfos=[placed("dodge", 0.6, SoundID=DASH)]),
         ("闪避", "閃避", "Sidestep"),
         ("有{0}%几率闪避攻击", "有{0}%機率閃避攻擊", "{0}% chance to dodge a hit")),
    Buff("Parry", CARE, 2, [[25], [45]],
         lambda p: kind("MissForwordAngle", angleRange=[0, 70], anglePAdd=p / 100, PriorityLevel=40,
                        EffectInfos=[placed("dodge", 0.6, SoundID=BLOCK)]),
         ("正面招架", "正面招架", "Parry"),
         ("{0}%几率化解来自正面的攻击", "{0}%機率化解來自正面的攻擊", "{0}% chance to turn aside a hit from the front")),
    Buff("Phantom", CARE, 2, [[15, 2], [25, 3]],
         lambda p, s: kind("Miss", activeP=p / 100, activeC=s, PriorityLevel=40, EffectInfos=[follows("phantom")]),
         ("幻影", "幻影", "Phantom"),
         ("受击时{0}%几率闪避所有攻击，持续{1}秒", "受擊時{0}%機率閃避所有攻擊，持續{1}秒",
          "When hit, {0}% chance to be untouchable for {1} s"), from_level=3),
    Buff("Block", CARE, 2, [[3], [6]],
         lambda n: kind("ShieldTimes", hieldCount=n, PriorityLevel=30, OnAddEffect=aura(f"block{n}")),
         ("环绕护板", "環繞護板", "Guard Plates"),
         ("完全格挡接下来的{0}次攻击", "完全格擋接下來的{0}次攻擊", "Block the next {0} hits completely")),
    # The hero's name bar knows this shield by name, so it has no variant.
    Buff("PlayerShield", CARE, 2, [[50]],
         lambda n: kind("Shield", hpP=n / 100, PriorityLevel=20, OnAddEffect=aura("shield"),
                        OnRemoveEffect=placed("shield_break", 0.8, SoundID=BLOCK)),
         ("能量护盾", "能量護盾", "Energy Shield"),
         ("获得相当于{0}%生命上限的护盾", "獲得相當於{0}%生命上限的護盾", "Gain a shield worth {0}% of your health"),
         companion="MaxHpUp"),
    Buff("Angel", CARE, 3, [[40], [80]],
         lambda n: kind("OnDamageRecoveryHp", receiveHpP=n / 100, PriorityLevel=-10, OnAddEffect=aura("halo"),
                        OnRemoveEffect=follows("rescue", 1.3, SoundID=HEAL)),
         ("守护天使", "守護天使", "Guardian Angel"),
         ("免死一次并恢复{0}%生命", "免死一次並恢復{0}%生命", "Survive one fatal hit and restore {0}% health"),
         from_level=2),
    Buff("Unshakable", CARE, 1, [[["Vertigo"]], [["Vertigo", "Frozen"]]],
         lambda types: kind("InvalidationBuffType", buffTypes=types, PriorityLevel=50),
         ("不动如山", "不動如山", "Unshakable"),
         ("免疫眩晕", "免疫眩暈", "You cannot be stunned"),
         stronger=("免疫眩晕和减速", "免疫眩暈和減速", "You cannot be stunned or slowed"), odds=20, from_level=6),
    Buff("Scavenger", CARE, 1, [[20], [40]],
         lambda odds: kind("ChangeDropP", list=[{"dropType": food, "odds": odds} for food in FOOD]),
         ("美食家", "美食家", "Scavenger"),
         ("食物掉落率提高", "食物掉落率提高", "Enemies drop food more often"),
         stronger=("食物掉落率大幅提高", "食物掉落率大幅提高", "Enemies drop food far more often"), odds=40),
]
