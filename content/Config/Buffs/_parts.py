"""The pieces that buff assets are written from."""

INSTANT, PERMANENT = 0, -1

# Sound ids
EXPLOSION, DASH, BLOCK, FREEZE, POISON, HEAL, HEAVY_HIT = 4008, 4012, 4015, 4016, 4017, 4019, 4002


def kind(name, **fields):
    return {"class": "BuffInfo_" + name, **fields}


def plus(prop, value):
    return {"prop": prop, "calculation": "AddValue", "value": value}


def share(prop, value, of="None"):
    return {"prop": prop, "calculation": "AddPercentage", "relato": of, "value": value}


def changes(*entries, **fields):
    return kind("ChangeProp", propList=list(entries), **fields)


def follows(name, seconds=0, **fields):
    """An effect that stays with the carrier; without a time, until the buff ends it."""
    return {"Name": "FX_BUFF_" + name, "Duration": seconds, "Parent": "SelfPosition", **fields}


def aura(name):
    """An effect that stays with the hero from level to level."""
    return follows(name, DontCompleteOnLevelClear=True)


def placed(name, seconds, where="SelfPosition", **fields):
    """An effect that stays where it began."""
    return {"Name": "FX_BUFF_" + name, "Duration": seconds, "PositionRelativeType": where, **fields}
