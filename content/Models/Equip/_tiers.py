"""The colours of the ten tiers of gear, and the families of jewels."""


def _palette(main, trim, shade, light):
    return {"main": main, "trim": trim, "shade": shade, "light": f"{light} glow"}


TIERS = {
    1: _palette("#2BD9D0", "#F4F6FF", "#2C4F6B", "#FFE37A"),
    2: _palette("#86A53F", "#E8C98F", "#4A4A32", "#FFD24A"),
    3: _palette("#3D8BFF", "#F4F6FF", "#27397A", "#8FF0FF"),
    4: _palette("#FF8A2B", "#565D78", "#33374D", "#FFF06A"),
    5: _palette("#E8364F", "#D5DCEE", "#5A2238", "#FFC27A"),
    6: _palette("#9A55F5", "#FFC940", "#41287D", "#FF9BEA"),
    7: _palette("#C4F0FF", "#3670E0", "#274A9A", "#5FF4FF"),
    8: _palette("#8E98C0", "#3BE07F", "#454C6B", "#9DFF5C"),
    9: _palette("#FFC233", "#FFF7E4", "#B2621F", "#FF6A3D"),
    10: _palette("#F4F6FF", "#FF4FC8", "#4B3A96", "#5FF4FF"),
}

JEWELS = {"Ruby": "#FF3B55", "Emerald": "#2FDB7C", "Sapphire": "#3D7BFF", "Topaz": "#FFB01F", "Amethyst": "#B65CFF",
          "Moonstone": "#8FEBFF"}


def jewel_index(family, tier):
    """Chests count on five jewels to a family, so the sixth of each comes after all of those."""
    number = list(JEWELS).index(family)
    return f"A{5 * number + tier if tier <= 5 else 31 + number}"
