"""The guide's lessons. The lines are in Language.d/guide.table."""

from recipe import asset

PASSED = {"name": "Passed", "actionType": "SignGuidePass"}


def say(line):
    return {"name": "Say", "actionType": "Dialogue", "messageValue": str(line)}


def wait(seconds):
    return {"name": "Wait", "actionType": "Wait", "actionValue": str(seconds)}


def tap(path, line=""):
    return {"name": "Tap", "actionType": "Click", "actionValue": path, "messageValue": str(line)}


EXCERPTS = {
    "StartGame1": [say(35020), say(35021), PASSED],
    "StartGame2": [say(35022), PASSED],
    "StartGame3": [wait(0.6), say(35023), PASSED],
    "EquipLevelUp": [
        wait(0.5), say(35024), tap("EquipTab/btn", 35025),
        tap("LButtons/Weapon", 35026), wait(0.3), tap("Item1/Buttons/btnLeft", 35027),
        wait(0.4), tap("Btns/LevelOne", 35028), wait(1.5), say(35029),
        tap("Area/Title/CloseButton"), PASSED,
    ],
}

for name, steps in EXCERPTS.items():
    asset(f"Config/GuideAssets/{name}", {"class": "GuideExcerpt", "infos": steps})
