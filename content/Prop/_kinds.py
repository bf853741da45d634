"""The kinds of drop."""

from typing import NamedTuple

ITEM_NAME = 1001  # Stands for the name of whichever item the pickup carries.


class Kind(NamedTuple):
    number: int
    label: object = ""  # A text key. What is common has none, so that the names of rarer things can be read.
    grade: int = 1  # Colours the label of what has no quality of its own.
    item: str = None  # The equipment subclass whose models it shows.


KINDS = {
    "HanBao": Kind(1), "Qian": Kind(2), "PiSa": Kind(3), "ShuTiao": Kind(4), "KeLe": Kind(5),
    "EquipGarment": Kind(6, ITEM_NAME, item="Garment"),
    "EquipPants": Kind(7, ITEM_NAME, item="Pants"),
    "EquipShoe": Kind(8, ITEM_NAME, item="Shoe"),
    "OrnamentsRing": Kind(15, ITEM_NAME, item="Ring"),
    "OrnamentsWatches": Kind(16, ITEM_NAME, item="Watches"),
    "OrnamentsNecklace": Kind(17), "OrnamentsMedal": Kind(18),
    "Experience": Kind(19), "ZuanShi": Kind(20), "JinBi": Kind(21), "BaoShi": Kind(22), "Assault": Kind(23),
    "Boomerang": Kind(24, ITEM_NAME, item="Boomerang"),
    "Gun": Kind(25, ITEM_NAME, item="Gun"),
    "LightningGun": Kind(26, ITEM_NAME, item="Lightning"),
    "UserExperience": Kind(27),
    "Jewel": Kind(28, ITEM_NAME, item="Jewel"),
    "YaoJi1": Kind(29, 35903, 2), "YaoJi2": Kind(30, 35903, 3), "YaoJi3": Kind(31, 35903, 4),
    "TianFuQiu1": Kind(32, 35904, 2), "TianFuQiu2": Kind(33, 35904, 3),
    "JueXingShi": Kind(35, 30008, 3), "JueXingShiBao": Kind(36, 30023, 4),
}
