"""The scenes of the dungeons. Each is a square of its own district, laid where its hero starts."""

import random

from Levels import _life as life
from Levels import _layouts, _streets
from Levels._description import District, Layout
from recipe import asset

VAULT_START, SOLO_START = (-25, 257), (305, -292)
CHESTS = [(x, z) for x in (76, 88) for z in (-9, 0, 9)]
GUARDS = [(x, z) for x in (22, 38, 54) for z in (-10, 0, 10)]


def at(start, x, z):
    return [start[0] + x, 0, start[1] + z]


def dungeon(scene, district, layout, start=(0, 0), **set_up):
    chunk = _streets.chunk(layout, district, random.Random(scene))
    asset("Scenes/" + scene, {"use": "Levels/Scene", "with": {"district": district.name}, "children": [
        {"name": "Main Camera", "position": [start[0] - 54, 69, start[1]]},
        {"name": "GameMap/Framework/MapChunks", "children": [{"name": "Dungeon", "position": at(start, 0, 0), **chunk}]},
        {"name": "GameManager", "components": {"TaskFunction": "remove", "FubenInitManager": set_up}}]})


vault = life.placed(Layout("square", [("Column", x, z) for x in (30, 46) for z in (-6, 6)]),
                    life.laser(16, length=28), life.gate(66, switch=(56, 0), start=VAULT_START))
dungeon("DiXiaJinKu", District("Financial", buildings=("Office",), tree=None), vault, VAULT_START,
        fbBaoxiangInfo={"baoxiangPosInfos": [{"position": at(VAULT_START, *place)} for place in CHESTS]},
        patrolInfo={"patrolInitPosInfos": [{"position": at(VAULT_START, *place), "rotation": [0, 270, 0]}
                                           for place in GUARDS]})

yard = life.placed(Layout("square", [("Crate", 26, 9, 10), ("Dumpster", 60, -10), ("Barrels", 70, 9)]),
                   life.spikes(22, -5), life.drum(40, 6), life.pillar(48, -3), life.barrels(84, 0))
dungeon("GameScene_2", District("RailYard", buildings=("Warehouse",), tree=None), yard)

dungeon("GameScene_3", District("Casino", buildings=("Shop", "Office")), _layouts.ARENA, SOLO_START)
