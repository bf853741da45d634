"""Ready-made people. An enemy's outline tells how it attacks."""

from recipe import asset

BRUTE = {"chest": 1.35, "head": 0.72}

# name: (palette, face, hair, hat, top, extra, weapon, stance, other parameters)
CAST = {
    "Hero": ("Hero", "Bold", "Spiky", "Goggles", "Jacket", "None", "Rifle", "Rifle", {"legs": "Cargo"}),
    "Punk": ("Red", "Angry", "Mohawk", "None", "Vest", "None", "Bat", "Melee", {}),
    "Gunman": ("Red", "Masked", "Nape", "Cap", "Hoodie", "None", "Pistol", "Pistol", {}),
    "Mobster": ("Purple", "Shades", "Nape", "Fedora", "Suit", "None", "Smg", "Rifle", {}),
    "Marksman": ("Purple", "Visor", "None", "Hood", "Coat", "Aerial", "Sniper", "Rifle", {"shoes": "Boots"}),
    "Bomber": ("Orange", "GasMask", "Nape", "Hardhat", "Overalls", "Tanks", "Bomb", "Throw", {"shoes": "Boots"}),
    "Gunner": ("Orange", "Bearded", "None", "Helmet", "Armour", "Pack", "Minigun", "Heavy",
               {**BRUTE, "legs": "Armoured"}),
    "Crusher": ("Red", "Bearded", "None", "Horns", "Vest", "Spikes", "Hammer", "Melee", {**BRUTE, "shoes": "Boots"}),
    "Watchman": ("Purple", "Shades", "Nape", "Peaked", "Jacket", "Bandolier", "Pistol", "Pistol", {"shoes": "Boots"}),
    "Man": ("Blue", "Calm", "Short", "None", "Hoodie", "None", "None", "Unarmed", {}),
    "Woman": ("Cream", "Sweet", "Ponytail", "None", "Dress", "None", "None", "Unarmed", {"legs": "Bare"}),
    "Student": ("Green", "Calm", "Afro", "None", "Tee", "Pack", "None", "Unarmed", {"legs": "Shorts"}),
}

for name, (palette, *choices, others) in CAST.items():
    chosen = dict(zip(("face", "hair", "hat", "top", "extra", "weapon", "stance"), choices))
    asset(f"Kit/People/Cast/{name}",
          {"use": "Kit/People/Person", "with": chosen | others, "palette": f"Kit/People/Palettes/{palette}"})
