"""The colours of the hero, of the three enemy gangs and of passers-by."""

from recipe import asset

HOSTILE = {"light": "#FF5CE1 glow", "gunTrim": "#FF5CC8", "legs": "#3B2F4D", "under": "#2B2238"}
PALETTES = {
    "Hero": {"top": "#F4F8FF", "trim": "#14C4BC", "under": "#1F3A5C", "legs": "#27507A", "hair": "#14D6C8",
             "hat": "under", "shoes": "top",
             "sole": "#17D6C4", "gun": "#6478AD", "gunTrim": "#2BEBD8", "light": "#7DF9FF glow"},
    "Red": {**HOSTILE, "top": "#F0384A", "trim": "#FFE9DE", "hair": "#FF4A4A"},
    "Orange": {**HOSTILE, "top": "#FF8A1F", "trim": "#FFE08A", "hair": "#FF9A2E", "skin": "#C98A5E",
               "shoes": "#5B4036"},
    "Purple": {**HOSTILE, "top": "#9B4DF0", "trim": "#EBCBFF", "hair": "#3A2452", "skin": "#EBC6B0",
               "shoes": "#4A3A6B"},
    "Blue": {"top": "#6F8FC9", "legs": "#46507A"},
    "Green": {"top": "#7FA876", "legs": "#6B5B4D", "skin": "#A8704A", "hair": "#221A22"},
    "Cream": {"top": "#E3D3A8", "trim": "#9A7B5A", "legs": "#56709C", "hair": "#E0B04F"},
}

for name, colours in PALETTES.items():
    asset(f"Kit/People/Palettes/{name}", {"class": "PaletteAsset", "palette": colours})
