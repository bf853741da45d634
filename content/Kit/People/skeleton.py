"""The skeleton's template. Its root carries the animator; WeaponPos is in the right hand and OffHand in the left."""

from recipe import asset

from _rig import BONES, WEAPON_TURN

HOLDERS = {"HandR": "WeaponPos", "HandL": "OffHand"}
SCALES = {"Chest": "$chest", "Head": "$head"}


def nodes_below(parent):
    nodes = [{"name": HOLDERS[parent], "rotation": WEAPON_TURN}] if parent in HOLDERS else []
    for name, (its_parent, position) in BONES.items():
        if its_parent == parent:
            nodes.append({"name": name, "position": position, "scale": SCALES.get(name, 1),
                          "children": nodes_below(name)})
    return nodes


asset("Kit/People/Skeleton", {
    "params": {"stance": "Unarmed", "chest": 1, "head": 1},
    "animator": "Kit/People/Controllers/${stance}",
    "children": nodes_below(None),
})
