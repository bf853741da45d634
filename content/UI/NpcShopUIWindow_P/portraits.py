"""The merchants, from the waist up."""

from recipe import asset

asset("Models/Npcs/DinerOwner", {
    "use": "Kit/People/Person",
    "with": {"face": "Sweet", "hair": "Afro", "hat": "Band", "top": "Dress", "legs": "Bare", "extra": "Scarf"},
    "palette": {"skin": "#C98A5E", "hair": "#3A2230", "top": "#FF6F7D", "trim": "#FFF7E4", "hat": "#FFD84A"}})

for name, person in {"ArmDealer": "NpcGirl_003", "Doctor": "NpcGirl_004", "Diner": "DinerOwner"}.items():
    asset(f"UIAssets/NpcShop/{name}.png", {
        "class": "ModelPicture", "of": f"Models/Npcs/{person}", "view": [6, 162, 0], "size": 384, "zoom": 1.45,
        "focus": [0.5, 0.67]})
