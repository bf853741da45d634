"""The account's curve, which the rewards follow."""


def xp_to_leave(level):
    """100 at the first level, about 900 at the tenth."""
    return int(round(80 + 20 * level**1.6, -1))
