"""The chapter list, and the chapters' names."""

from recipe import asset, text

FIRST_NAME = 30101
LONG_CHAPTERS = {4: 30}
NAMES = [
    ("老城区", "老城區", "Old Town"),
    ("码头", "碼頭", "The Docks"),
    ("夜市", "夜市", "Night Market"),
    ("铁路货场", "鐵路貨場", "Rail Yard"),
    ("中央公园", "中央公園", "City Park"),
    ("金融区", "金融區", "Financial District"),
    ("发电厂", "發電廠", "Power Plant"),
    ("雪域郊区", "雪域郊區", "Snowbound Suburb"),
    ("赌城大道", "賭城大道", "Casino Strip"),
    ("天台实验室", "天台實驗室", "Rooftop Lab"),
]

chapters = []
for number, names in enumerate(NAMES, 1):
    key = FIRST_NAME + number - 1
    text(key, *names)
    chapters.append({
        "chapterData": {"chapter": number, "maxLevel": LONG_CHAPTERS.get(number, 20), "startLevel": 1,
                        "levelNameKey": key},
        "chapterDataSava": {"isLock": number == 1},  # True means unlocked.
    })

asset("Config/LevelConfigs/LevelData", {"class": "LevelData", "maxChapter": len(chapters), "chapterDatas": chapters})
