"""The ten districts' palettes (Palettes/<name>) and light (Skies/<name>): what each changes of the kit's own."""

from recipe import asset


def glow(*colours):
    return [f"{colour} glow" for colour in colours]


def ground(road, paver, kerb):
    return {"road": road, "ground": "road*0.8", "paver": paver, "grout": "paver*0.77", "kerb": kerb}


# The light, as (sun, sky light, fog, zenith, other fields), then the colours.
DISTRICTS = {
    "OldTown": (("#FFB866", "#8293D2", "#6A5590", "#1A1F4D", {}), {}),
    "Docks": (
        ("#FFD098", "#8CA4C4", "#44708A", "#14304D", {"sunStrength": 0.72}),
        {**ground("#3A4850", "#5C686C", "#C9A94E"), "wall": ["#B5533C", "#3F7F96", "#7C8F94", "#C99440", "#47806B"],
         "trim": "#B8C4C4", "roof": "#3E5260", "awning": ["#2C6FB0", "#D9563C"], "wood": "#9A7650",
         "sign": glow("#4FE3FF", "#FFD24A"), "lampLight": "#DFF6FF glow", "lampPool": "#8FD8FF50"}),
    "NightMarket": (
        ("#FFC098", "#8488C0", "#442A66", "#190F38", {"sunStrength": 0.55}),
        {**ground("#384458", "#4E5062", "#9C7C88"), "wall": ["#B03A48", "#7A3E72", "#C9773C", "#3F5E80"],
         "trim": "#E0B060", "tiles": ["#2F6E68", "#3A3F70"], "awning": ["#E5303D", "#F2A03D", "#D93E8C"],
         "stripe": "#FFE0A0", "window": ["lit", "lit", "#FF8A5A glow", "unlit"], "leaves": ["#F08AB0", "#E070A0"],
         "lampLight": "#FF7A4A glow", "lampPool": "#FF902C50", "spill": "#FF9A3050"}),
    "RailYard": (
        ("#FFB868", "#8E98C0", "#8A5E52", "#35284A", {"sunStrength": 0.8, "sunAngles": [28, 130]}),
        {**ground("#404048", "#585A5E", "#9A8C7C"), "wall": ["#9A4E38", "#7C5444", "#8A8070", "#56646A"],
         "trim": "#B0A088", "roof": "#55494A", "awning": ["#C9862B", "#5A7A66"], "leaves": ["#A89040", "#B8702E"],
         "window": ["lit", "unlit", "unlit"], "sign": glow("#FFB03C", "#FF5A3C"), "bin": "#8A5230"}),
    "Park": (
        ("#FFD080", "#84A6B8", "#52807E", "#1E3558", {}),
        {**ground("#5E5A54", "#467A4C", "#A8A088"), "grout": "paver*0.92", "ground": "#386440", "paint": "road*1.25",
         "centreLine": "#A89468", "wall": ["#E6D6B0", "#C9D6B0", "#E0B8A0"], "tiles": ["#3F7A66", "#A05F45"],
         "awning": ["#2F9A62", "#F2C03D"], "leaves": ["#4AA852", "#7AB848", "#2F8C5C", "#E0A040"], "metal": "#24423E"}),
    "Financial": (
        ("#FFD8B8", "#86A2DC", "#3F5A9A", "#101C4A", {"sunStrength": 0.55}),
        {**ground("#384258", "#566480", "#AEB8CC"), "wall": ["#5F80B0", "#9AAAC0", "#3F5680", "#C4CCD8"],
         "trim": "#D0DAE8", "roof": "#3A4A6A", "lit": "#CFEFFF glow", "unlit": "#24407C", "shopLight": "#DFF3FF glow",
         "window": ["lit", "#8FD0FF glow", "unlit", "unlit"], "spill": "#9FD4FF44", "awning": ["#24346A", "#1F6A8A"],
         "sign": glow("#4FE3FF", "#FFD24A"), "lampLight": "#EAF6FF glow", "lampPool": "#A8D4FF50",
         "car": ["#2A3048", "#E9E4DC", "#8A94A8", "#2F58B0"]}),
    "PowerPlant": (
        ("#FFE0A8", "#8C9CB4", "#3C6058", "#10282C", {"sunStrength": 0.66}),
        {**ground("#383E46", "#52585E", "#C9B03C"), "wall": ["#7C8A84", "#5A6E6C", "#9A9A84"], "trim": "#C9B03C",
         "roof": "#3C4C4C", "lit": "#C4FF7A glow", "window": ["lit", "unlit", "unlit"], "shopLight": "#DFFFB0 glow",
         "spill": "#A0FF6040", "awning": "#D9B82B", "stripe": "#2A2E34", "accent": "#E0BC2B", "leaves": "#6A7A48",
         "sign": glow("#9CFF4A", "#FFD24A"), "lampLight": "#E4FFB0 glow", "lampPool": "#A8FF6048"}),
    "Suburb": (
        ("#FFD0A8", "#92AADC", "#8494C4", "#2A3A74", {"sunStrength": 0.48, "fogStart": 75, "fogEnd": 240}),
        {**ground("#444C62", "#6A7896", "#D4E0F0"), "grout": "paver*0.93", "ground": "paver", "snow": "#E4EEFA",
         "roadPatch": "road*1.2", "wall": ["#B8504A", "#5A86B0", "#E0C080", "#5A9484"], "trim": "#EEF0F4",
         "leaves": ["#2F7A68", "#3A8A70"], "flowers": "#E4EEFA", "soil": "#D4E0F0", "lampPool": "#FFA23C58"}),
    "Casino": (
        ("#FFC8A8", "#8C88CC", "#54288A", "#160A3A", {"sunStrength": 0.55, "fogStart": 110, "fogEnd": 300}),
        {**ground("#30344A", "#3A405E", "#D0A850"), "wall": ["#5A3A9A", "#B03A6E", "#2E3A80", "#E0C898"],
         "trim": "#E8BC58", "roof": "#382A5C", "awning": ["#C9203D", "#7A3CD0"], "stripe": "#FFD878",
         "window": ["lit", "#FF9AD0 glow", "#7AE8FF glow", "unlit"], "spill": "#FFB04070", "metal": "#4A3A50",
         "leaves": "#2FA880", "lampPool": "#FFC04078", "car": ["#F0E8E0", "#E8B838", "#D82850", "#2A2440"]}),
    "Laboratory": (
        ("#FFE4D0", "#8494C4", "#24386A", "#080E2C", {"sunStrength": 0.62, "fogStart": 110, "fogEnd": 300}),
        {**ground("#343A4C", "#50586C", "#3FC8E0 glow"), "wall": ["#C4D0E0", "#8898B8", "#4A5A80"], "trim": "#DCE6F2",
         "roof": "#303C5A", "centreLine": "#2F9CB8 glow", "lit": "#7AF0FF glow", "window": ["lit", "lit", "unlit"],
         "shopLight": "#B8F6FF glow", "spill": "#4FE3FF48", "awning": "#2A4A8A", "wood": "#8898B8", "accent": "#2FA8D8",
         "leaves": ["#30B8A8", "#6A70E0"], "sign": glow("#4FE3FF", "#B07AFF"), "lampLight": "#C8F8FF glow",
         "lampPool": "#4FD0FF58"}),
}

for name, ((sun, sky, fog, zenith, others), palette) in DISTRICTS.items():
    asset(f"Kit/Street/Palettes/{name}", {"class": "PaletteAsset", "palette": palette})
    asset(f"Kit/Street/Skies/{name}",
          {"class": "Atmosphere", "sunColor": sun, "skyLight": sky, "fogColor": fog, "zenithColor": zenith, **others})
