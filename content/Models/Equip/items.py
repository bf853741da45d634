"""Every item and jewel: its model, a template to hold or drop, a centred one for the previews, and its icon."""

from recipe import asset, table
from svg import lighter

from _jewels import jewel
from _tiers import JEWELS, TIERS, jewel_index
from _weapons import BLADE_HUB, BORE, boomerang, gun, lightning
from _wear import GARMENT, PANTS, RING, SHOE, WATCH

FOLDER = "Models/Equip"
ICONS = "UIAssets/Equips"
COLUMNS = "name modelScale modelAssetPath modelPos modelRot canmeraPos canmeraRot"
ORIGIN = "0,0,0"
DISPLAY_SIZE, WINGED_SIZE = 4.4, 5.1

# subclass: (kind, parts, the icon's view)
WEAR = {"Garment": ("Garment", GARMENT, [12, 192, 0]), "Pants": ("Pants", PANTS, [12, 195, 0]),
        "Shoe": ("Shoe", SHOE, [16, 240, 0]), "Ring": ("Ornament", RING, [20, 205, 14]),
        "Watches": ("Watches", WATCH, [10, 212, 12])}
WEAPONS = {"Gun": gun, "Lightning": lightning, "Boomerang": boomerang}

previews, held = [], []


def add_item(name, parts, palette, icon, view, variant=0, middle=(0, 0, 0), size=DISPLAY_SIZE, tilt=0, children=()):
    """`middle` and `size` say where the model lies, so that its preview turns about its centre."""
    model = {"model": parts} if isinstance(parts, str) else {"parts": parts}
    model = {"class": "Model", "parts": [{**model, "variant": variant, "palette": palette}]}
    asset(f"{FOLDER}/Meshes/{name}", model)
    asset(f"{FOLDER}/{name}", {"model": f"{FOLDER}/Meshes/{name}", "children": list(children)})
    asset(f"{FOLDER}/Display/{name}", {"children": [{
        "name": "Pivot", "rotation": [tilt, 0, 0], "scale": round(DISPLAY_SIZE / size, 3),
        "children": [{"name": "Item", "model": f"{FOLDER}/Meshes/{name}", "position": [-x for x in middle]}]}]})
    asset(f"{ICONS}/{icon}.png", {"class": "ModelPicture", "of": f"{FOLDER}/Meshes/{name}", "view": view})
    previews.append([name, 1.35, f"{FOLDER}/Display/{name}", ORIGIN, f"0,{360 - view[1]},0",
                     "0,2.8,-16", "10,0,0"])


def add_weapon(subclass, tier):
    name, icon = f"{subclass}_{tier}", f"Role/Weapon_{subclass}_{tier}"
    parts, muzzle = WEAPONS[subclass](tier)
    palette = {**TIERS[tier], "spark": "#7DF9FF glow", "copper": "#F09A4A"}
    markers = [{"name": "Muzzle", "position": [0, BORE, muzzle]}, {"name": "BulletShell", "position": [0.4, BORE, 0.5]}]
    if subclass == "Boomerang":
        middle, size = ((0, 0.8, 1.1), 3.2) if tier <= 3 else (BLADE_HUB, 3.8)  # The first three have two arms.
        add_item(name, parts, palette, icon, [10, 258, 0], middle=middle, size=size, children=markers)
    else:
        butt = -1.7 if muzzle > 3 else -0.7
        add_item(name, parts, palette, icon, [10, 255, -32 if muzzle > 3 else -18], children=markers, tilt=-20,
                 middle=(0, 0.5, round((butt + muzzle) / 2, 2)), size=(muzzle - butt) * 0.9 + 0.3)
    held.append([name, 1, f"{FOLDER}/{name}", ORIGIN, ORIGIN, ORIGIN, ORIGIN])


for tier, palette in TIERS.items():
    asset(f"{FOLDER}/Palettes/Tier{tier}", {"class": "PaletteAsset", "palette": palette})
    for subclass in WEAPONS:
        add_weapon(subclass, tier)

for subclass, (kind, parts, view) in WEAR.items():
    asset(f"{FOLDER}/Shapes/{subclass}", {"class": "Model", "parts": parts})
    for tier, palette in TIERS.items():
        dark_dial = tier >= 7
        palette = {**palette, "stone": palette["light"].split()[0], "strap": "main*0.7",
                   "dial": palette["shade"] if dark_dial else "#F4F6FF glow",
                   "hand": palette["light"] if dark_dial else palette["shade"]}
        add_item(f"{subclass}_{tier}", f"{FOLDER}/Shapes/{subclass}", palette, f"Role/{kind}_{subclass}_{tier}", view, tier,
                 size=WINGED_SIZE if tier >= 9 else DISPLAY_SIZE)

for family, colour in JEWELS.items():
    asset(f"{FOLDER}/Shapes/{family}", {"class": "Model", "parts": jewel(family)})
    palette = {"stone": colour, "shine": f"{lighter(colour, 0.5)} glow", "silver": "#D5DCEE", "gold": "#FFC940",
               "wing": "#F4F6FF"}
    for tier in range(1, 7):
        index = jewel_index(family, tier)
        add_item(f"Jewel_{index}", f"{FOLDER}/Shapes/{family}", palette, f"Jewel/{index}", [10, 192, 0], tier,
                 size=WINGED_SIZE if tier >= 5 else DISPLAY_SIZE)

table("ConfigTable/ModelConf/ModelShowConf.txt", COLUMNS, previews)
table("ConfigTable/ModelConf/WeaponModelConfig.txt", COLUMNS, held)
table("ConfigTable/ModelConf/Game_WeaponModelConfig.txt", COLUMNS, held)
