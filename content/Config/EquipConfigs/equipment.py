"""The equipment's tables and texts.

The numbers follow from one aim: a full blue set of tier t, its slots at level 10t - 5, gives the hero TIER_ONE, times
GROWTH for each tier after the first. Tier t is the gear of chapter t.
"""

from typing import NamedTuple

from recipe import asset, table, text

from Models.Equip._tiers import JEWELS, TIERS, jewel_index

HP, DEFENCE, ATTACK, SPEED, ATTACK_PERCENT, HP_PERCENT, DEFENCE_PERCENT, CRIT, CRIT_DAMAGE, LIFE_STEAL, EVADE, \
    REDUCTION, DAMAGE, PIERCE, THORNS, GOLD, DROPS, GUN, LIGHTNING, BOOMERANG, SKILL = range(10001, 10022)

OWN = {HP: 500, DEFENCE: 10, ATTACK: 20}  # what the hero has without gear
TIER_ONE = {HP: 800, DEFENCE: 16, ATTACK: 75}
GROWTH = 1.5
QUALITIES = {1: 0.87, 2: 1, 3: 1.15, 4: 1.32, 5: 1.55}
PERCENT_PER_LEVEL = 2
PERCENT_PER_STAR = 8

FOLDER = "Config/EquipConfigs"
ATTRIBUTE_TEXTS, NAME_TEXTS, TIP_TEXTS, JEWEL_TEXTS = 31001, 31100, 31200, 31300

# id: (type, is a percentage, power per unit, name). A shared type makes the percentage raise the flat entry's power.
ATTRIBUTES = {
    HP: ("hp", 0, 0.5, "生命|生命|Health"),
    DEFENCE: ("defense", 0, 5, "防御|防禦|Defence"),
    ATTACK: ("atk", 0, 6, "攻击|攻擊|Attack"),
    SPEED: ("atkSpeed", 0, 0, "攻击间隔|攻擊間隔|Shot Interval"),
    ATTACK_PERCENT: ("atk", 1, 20, "攻击加成|攻擊加成|Attack Bonus"),
    HP_PERCENT: ("hp", 1, 18, "生命加成|生命加成|Health Bonus"),
    DEFENCE_PERCENT: ("defense", 1, 5, "防御加成|防禦加成|Defence Bonus"),
    CRIT: ("critOdds", 1, 20, "暴击率|暴擊率|Crit Chance"),
    CRIT_DAMAGE: ("critAtk", 1, 4, "暴击伤害|暴擊傷害|Crit Damage"),
    LIFE_STEAL: ("hemophagia", 1, 60, "吸血|吸血|Life Steal"),
    EVADE: ("evade", 1, 20, "闪避|閃避|Dodge"),
    REDUCTION: ("reduceAtk", 1, 25, "伤害减免|傷害減免|Damage Cut"),
    DAMAGE: ("addAtk", 1, 20, "伤害加成|傷害加成|Damage Bonus"),
    PIERCE: ("breakDefense", 1, 5, "破甲|破甲|Armour Pierce"),
    THORNS: ("returnAtk", 1, 5, "反伤|反傷|Thorns"),
    GOLD: ("gold", 1, 2, "金币加成|金幣加成|Gold Bonus"),
    DROPS: ("equip", 1, 2, "装备掉率|裝備掉率|Gear Find"),
    GUN: ("gun", 1, 10, "枪械伤害|槍械傷害|Gun Damage"),
    LIGHTNING: ("electricity", 1, 10, "电击伤害|電擊傷害|Shock Damage"),
    BOOMERANG: ("darts", 1, 10, "回旋镖伤害|迴旋鏢傷害|Blade Damage"),
    SKILL: ("skill", 1, 10, "技能伤害|技能傷害|Skill Damage"),
}

# A percentage line's value on a blue item of tier 1.
PERCENTAGES = {ATTACK_PERCENT: 2, HP_PERCENT: 2.5, DEFENCE_PERCENT: 4, CRIT: 1.5, CRIT_DAMAGE: 7, LIFE_STEAL: 0.4,
               EVADE: 1, REDUCTION: 1, DAMAGE: 2, GOLD: 4}

# Reroll candidates with their weights. A reroll excludes the three current lines, so each list needs at least six.
OFFENSIVE = {ATTACK: 20, ATTACK_PERCENT: 12, CRIT: 15, CRIT_DAMAGE: 18, DAMAGE: 10, LIFE_STEAL: 8, GOLD: 15}
DEFENSIVE = {HP: 20, DEFENCE: 20, HP_PERCENT: 12, DEFENCE_PERCENT: 15, EVADE: 10, REDUCTION: 8, GOLD: 15}

# A suit's line counts once only if the suit has two parts and nothing else that is worn has its attribute.
SUITS = {("Pants", "Shoe"): THORNS, ("Ring", "Watches"): PIERCE}

TIER_NAMES = ["街头|街頭|Street", "游骑|遊騎|Ranger", "巡警|巡警|Patrol", "工装|工裝|Hazard", "绯红|緋紅|Crimson",
              "皇家|皇家|Royal", "霜寒|霜寒|Frost", "暗影|暗影|Shadow", "耀阳|耀陽|Solar", "新星|新星|Nova"]


class Subclass(NamedTuple):
    shares: dict  # its part of the whole set's statistics; the first is the one that stars raise
    later_stars: tuple  # the second and third star lines
    rerolls: dict
    nouns: dict  # from which tier on
    tip: str
    seconds_per_shot: float = 0


SUBCLASSES = {
    "Garment": Subclass(
        {HP: 0.45, DEFENCE: 0.3}, (HP_PERCENT, REDUCTION), DEFENSIVE,
        {1: "夹克|夾克|Jacket", 3: "战术衣|戰術衣|Vest", 5: "护甲|護甲|Armour", 8: "战甲|戰甲|Battlesuit"},
        "替你挨下大部分的打。|替你挨下大部分的打。|Takes most of the hits for you."),
    "Pants": Subclass(
        {HP: 0.3, DEFENCE: 0.35}, (DEFENCE_PERCENT, HP_PERCENT), DEFENSIVE,
        {1: "长裤|長褲|Trousers", 3: "战术裤|戰術褲|Cargos", 5: "护腿|護腿|Greaves"},
        "与同阶的鞋子组成套装。|與同階的鞋子組成套裝。|Forms a set with shoes of its tier."),
    "Shoe": Subclass(
        {HP: 0.15, DEFENCE: 0.35}, (EVADE, DEFENCE_PERCENT), DEFENSIVE,
        {1: "跑鞋|跑鞋|Trainers", 2: "短靴|短靴|Boots", 7: "战靴|戰靴|Striders"},
        "与同阶的裤子组成套装。|與同階的褲子組成套裝。|Forms a set with legwear of its tier."),
    "Gun": Subclass(
        {ATTACK: 0.68}, (CRIT, DAMAGE), OFFENSIVE,
        {1: "手枪|手槍|Pistol", 2: "左轮|左輪|Revolver", 3: "冲锋手枪|衝鋒手槍|Auto", 4: "卡宾枪|卡賓槍|Carbine",
         5: "步枪|步槍|Rifle", 8: "磁轨枪|磁軌槍|Railgun", 9: "转轮机枪|轉輪機槍|Gatling", 10: "脉冲炮|脈衝砲|Cannon"},
        "射速快，弹道笔直。|射速快，彈道筆直。|Fires fast and flies straight.", 0.5),
    "Lightning": Subclass(
        {ATTACK: 0.83}, (CRIT_DAMAGE, DAMAGE), OFFENSIVE,
        {1: "电击枪|電擊槍|Zapper", 3: "线圈枪|線圈槍|Coilgun", 6: "电弧枪|電弧槍|Arc Rifle", 9: "雷暴炮|雷暴砲|Stormcaster"},
        "放出电弧，一击即中。|放出電弧，一擊即中。|Strikes with a crackling arc.", 0.6),
    "Boomerang": Subclass(
        {ATTACK: 1.13}, (LIFE_STEAL, DAMAGE), OFFENSIVE,
        {1: "回旋镖|迴旋鏢|Boomerang", 4: "飞刃|飛刃|Glaive", 8: "轮刃|輪刃|Chakram"},
        "出手虽慢，去而复返。|出手雖慢，去而復返。|Slow, heavy, and it comes back.", 0.8),
    "Ring": Subclass(
        {ATTACK: 0.2}, (CRIT_DAMAGE, ATTACK_PERCENT), OFFENSIVE,
        {1: "指环|指環|Band", 3: "戒指|戒指|Ring"},
        "与同阶的手表组成套装。|與同階的手錶組成套裝。|Forms a set with a watch of its tier."),
    "Watches": Subclass(
        {ATTACK: 0.12, HP: 0.1}, (ATTACK_PERCENT, CRIT), OFFENSIVE,
        {1: "手表|手錶|Watch", 6: "腕表|腕錶|Chrono"},
        "与同阶的戒指组成套装。|與同階的戒指組成套裝。|Forms a set with a ring of its tier."),
}

# family: (name, the kinds of item that it fits, its column, its value at each tier)
JEWEL_FAMILIES = {
    "Ruby": ("红宝石|紅寶石|Ruby", "4*5", "Atk", [8, 16, 32, 60, 110, 200]),
    "Emerald": ("绿宝石|綠寶石|Emerald", "1*2", "Hp", [90, 180, 350, 650, 1200, 2200]),
    "Sapphire": ("蓝宝石|藍寶石|Sapphire", "1*3", "Defense", [3, 6, 11, 20, 36, 64]),
    "Topaz": ("黄玉|黃玉|Topaz", "4*6", "crit", [1, 1.5, 2.2, 3, 4, 5.5]),
    "Amethyst": ("紫水晶|紫水晶|Amethyst", "5*6", "lifeSteal", [0.3, 0.5, 0.8, 1.2, 1.6, 2.2]),
    "Moonstone": ("月光石|月光石|Moonstone", "2*3", "evade", [0.5, 0.8, 1.2, 1.8, 2.5, 3.2]),
}
JEWEL_GRADES = ["碎裂|碎裂|Chipped", "精磨|精磨|Polished", "璀璨|璀璨|Brilliant", "无瑕|無瑕|Flawless", "辉耀|輝耀|Radiant",
                "传世|傳世|Crown"]

ITEM_COLUMNS = ("Id name Hp Atk Defense AtkSpeed starIds rerollIds rerollOdds rerollValues upgradeStar upgradeStarDiff "
                "recoinExpend starBases starGrowths tips suitParts suitIds suitValues")
JEWEL_COLUMNS = ITEM_COLUMNS + " fits icon index nextIndex tier quality model crit lifeSteal evade"
UNUSED = {"upgradeStar": 0, "upgradeStarDiff": 0, "recoinExpend": 0}


def listed(values):
    return "\\".join(value if isinstance(value, str) else f"{value:g}" for value in values)


def compound_text(key, first, second):
    """A name of two words, which only English parts with a blank."""
    text(key, *(a + gap + b for a, gap, b in zip(first.split("|"), ("", "", " "), second.split("|"))))


def set_total(statistic, tier, quality):
    """What a whole set adds at level 1."""
    at_natural_level = 1 + (10 * tier - 6) * PERCENT_PER_LEVEL / 100
    return (TIER_ONE[statistic] * GROWTH ** (tier - 1) - OWN[statistic]) / at_natural_level * QUALITIES[quality]


def line_value(attribute, tier, quality):
    """The worth of one reroll line, or of a later star line when it opens."""
    if attribute in OWN:
        return max(1, round(set_total(attribute, tier, quality) * 0.08))
    return round(PERCENTAGES[attribute] * (0.92 + 0.08 * tier) * QUALITIES[quality], 1)


def star_growth(value, share):
    """What a star adds to a later line: at least so much that it shows with one decimal."""
    return max(0.06, round(value * share, 2))


def item_row(name, subclass, tier, quality, name_key, tip_key):
    values = {stat: max(1, round(set_total(stat, tier, quality) * share)) for stat, share in subclass.shares.items()}
    starred = next(iter(values))
    later = [line_value(attribute, tier, quality) for attribute in subclass.later_stars]
    row = {
        "Id": 1000 + 10 * tier + quality, "name": name_key, "tips": tip_key, **UNUSED,
        "Hp": values.get(HP, 0), "Atk": values.get(ATTACK, 0), "Defense": values.get(DEFENCE, 0),
        "AtkSpeed": subclass.seconds_per_shot,
        "starIds": listed([starred, *subclass.later_stars]),
        "starBases": listed([max(2, round(values[starred] * 0.15)), *later]),
        "starGrowths": listed([0, star_growth(later[0], 0.03), star_growth(later[1], 0.06)]),
        "rerollIds": listed(subclass.rerolls), "rerollOdds": listed(subclass.rerolls.values()),
        "rerollValues": listed(line_value(attribute, tier, quality) for attribute in subclass.rerolls),
    }
    for parts, attribute in SUITS.items():
        if name in parts:
            row |= {"suitParts": listed(parts), "suitIds": attribute, "suitValues": 4 + 2 * tier}
    return row


def write_items(number, name, subclass):
    text(TIP_TEXTS + number, *subclass.tip.split("|"))
    body = []
    for tier in TIERS:
        key = NAME_TEXTS + 10 * number + tier - 1
        compound_text(key, TIER_NAMES[tier - 1], subclass.nouns[max(n for n in subclass.nouns if n <= tier)])
        body += [item_row(name, subclass, tier, quality, key, TIP_TEXTS + number) for quality in QUALITIES]
    table(f"{FOLDER}/Tables/{name}.txt", ITEM_COLUMNS, body)


def jewel_row(number, family, tier):
    noun, fits, column, values = JEWEL_FAMILIES[family]
    index, quality = jewel_index(family, tier), min(tier, 5)
    key = JEWEL_TEXTS + int(index[1:])
    compound_text(key, JEWEL_GRADES[tier - 1], noun)
    return {
        # Only the first family can have the ids that a jewel without an index falls back on.
        "Id": 1000 * (number + 1) + 10 * tier + quality, "name": key, "tips": "null", **UNUSED,
        **dict.fromkeys(("Hp", "Atk", "Defense", "AtkSpeed", "crit", "lifeSteal", "evade"), 0),
        column: values[tier - 1],
        # A jewel draws reroll lines like any item. Nothing shows them, so they are worth nothing.
        "rerollIds": listed([GUN, LIGHTNING, BOOMERANG]), "rerollOdds": listed([1] * 3), "rerollValues": listed([0] * 3),
        "starIds": ATTACK, "starBases": 0, "starGrowths": 0,
        "fits": fits, "icon": f"UIAssets/Equips/Jewel/{index}", "model": f"Jewel_{index}", "index": index,
        "nextIndex": jewel_index(family, tier + 1) if tier < len(values) else "", "tier": tier, "quality": quality,
    }


entries = []
for attribute, (statistic, is_percent, power, names) in ATTRIBUTES.items():
    key = ATTRIBUTE_TEXTS + attribute - HP
    text(key, *names.split("|"))
    entries.append([attribute, names.split("|")[-1], key, is_percent, statistic, power])
table(f"{FOLDER}/Tables/Attributes.txt", "Id label showName isPercent type powerRatio", entries)

for number, (name, subclass) in enumerate(SUBCLASSES.items()):
    write_items(number, name, subclass)

table(f"{FOLDER}/Tables/Jewel.txt", JEWEL_COLUMNS,
      [jewel_row(number, family, tier) for number, family in enumerate(JEWELS) for tier in range(1, 7)])

table("ConfigTable/EquipUpgradeAddConfig.txt", "Id label levelPrice levelAddition starPrice starAddition",
      [[band, f"{10 * band - 9}-{10 * band}", 10 * (band + 1), PERCENT_PER_LEVEL, 15 + 5 * band, PERCENT_PER_STAR]
       for band in range(1, 22)])

asset(f"{FOLDER}/Asset/EquipRandomRangeAeest", {
    "class": "EquipRandomRangeAeest", "ranges": [{"odds": 100, "minPercent": 100, "maxPercent": 100}]})

asset(f"{FOLDER}/Asset/EquipAsset", {
    "class": "EquipAsset",
    "dataItemText": f"{FOLDER}/Tables/Attributes.txt",
    "equipRandomRangeAeest": f"{FOLDER}/Asset/EquipRandomRangeAeest",
    "textAssetInfos": [{"key": name, "textAsset": f"{FOLDER}/Tables/{name}.txt"} for name in [*SUBCLASSES, "Jewel"]]})
