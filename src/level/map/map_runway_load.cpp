/*
 * Lays an endless road by recycling pieces and obstacles around the hero. `Update` acts only when
 * the hero enters another segment: it renews the pieces, returns passed obstacles to the pool and,
 * from segment 33 on, moves the world back. Obstacles arrive separately through `OnSecond`, which
 * runs on the level's timer and repeats the schedule once its last entry has been spawned. Both
 * paths share `obsObjects`, whose order from oldest to newest the recycling relies on.
 */
#include "level/map/map_runway_load.h"

#include "actors/camera/camera_entity.h"
#include "actors/cars/obstacle_enitity.h"
#include "actors/enemies/base_boss_entity.h"
#include "actors/hero/player_entity.h"
#include "engine/scene/scenes.h"
#include "foundation/pools/object_pool.h"
#include "level/control/game_manager.h"
#include "level/data/level_data_manager.h"

namespace game {

REGISTER_COMPONENT(MapRunwayLoad);

namespace {

constexpr int kSegmentsPerShift = 33;
constexpr float kFirstLaneX = 27;
constexpr float kLaneWidth = 13;
constexpr float kSpawnAhead = 300;
constexpr float kRecycleBehind = 62.5f;

template <class T, class Test>
const T& LastTemplate(const std::vector<T>& templates, const Test& matches) {
    // The search runs backwards, so the last of several matching templates wins.
    const auto found = std::find_if(templates.rbegin(), templates.rend(), matches);
    if (found == templates.rend()) throw Error("the runway uses a template that it did not load");
    return *found;
}

}  // namespace

// Lane 0 lies at x = 27 and lane 2 at 27 + 13 * 2 = 53.
float MapRunwayLoad::LaneX(int lane) { return kFirstLaneX + kLaneWidth * static_cast<float>(lane); }

void MapRunwayLoad::Describe(Fields& fields) {
    fields("chunklength", chunklength);
    fields("forwardChunkNum", forwardChunkNum);
    fields("backChunkNum", backChunkNum);
}

void MapRunwayLoad::Awake() {
    const LevelDataManager& data = LevelDataManager::Instance();
    const Ref<GameManager> level = GameManager::Instance();
    level->mapRunwayLoad = this;
    parent = Scenes::Find("GameMap");
    NoInstantiationMap = data.levelEphemeral->levelMapRunway;
    NoInstantiationObs = data.levelEphemeral->mapRunwayObstacle;
    mapInfo = data.levelConfig->levelInfo->gameMapInfo;
    if (mapInfo->obstacleInfo) obstacleInfos = mapInfo->obstacleInfo->obstacleInfos;
    playerEntity = level->playerEntity;
    // Segments are counted from this z, so it has to be known before `VerifyPieces` runs.
    playerInitPos = playerEntity->Object()->Position();

    VerifyPieces();
    level->gameTimeInfo->action += {this, &MapRunwayLoad::OnSecond};
}

void MapRunwayLoad::OnDestroy() {
    // The level may already be gone when the scene is torn down.
    if (const auto level = GameManager::Instance()) level->gameTimeInfo->action -= {this, &MapRunwayLoad::OnSecond};
}

void MapRunwayLoad::Update() {
    if (!playerEntity) return;
    const float heroZ = playerEntity->Object()->Position().z;
    if (SegmentOf(heroZ) == index) return;

    index = SegmentOf(heroZ);
    VerifyPieces();
    // `heroZ` was read before any shift, so the comparison with the obstacles has to come before
    // `ShiftOrigin`.
    RecycleObstacles(heroZ);
    if (index >= kSegmentsPerShift) ShiftOrigin();
}

// The road

int MapRunwayLoad::SegmentOf(float z) const { return TruncateToInt(z - playerInitPos.z) / kSegmentLength; }

void MapRunwayLoad::VerifyPieces() {
    const auto segmentOf = [this](const MapInfo& piece) { return SegmentOf(piece.obj->Position().z); };
    const int first = index - backChunkNum;
    // The end is kept but not filled: a piece already there stays in use, while new ones are laid
    // only before it.
    const int end = index + forwardChunkNum;

    // The list is emptied first, because the loop sorts each piece either back into it or into the
    // parked ones.
    for (const MapInfo& piece : std::exchange(mapInfos, {})) {
        const bool isNear = segmentOf(piece) >= first && segmentOf(piece) <= end;
        piece.obj->SetActive(isNear);
        (isNear ? mapInfos : dicMap[piece.id]).push_back(piece);
    }
    for (int i = first; i < end; ++i) {
        // With the default counts and index 2, i runs from 1 to 7, and the places from z = 125 to
        // 875.
        const Vec3 place{0, 0, i * kSegmentLength};
        const int segment = SegmentOf(place.z);
        if (std::ranges::find(mapInfos, segment, segmentOf) != mapInfos.end()) continue;
        mapInfos.push_back(TakePiece(segment));
        mapInfos.back().obj->SetPosition(place);
    }
}

MapInfo MapRunwayLoad::TakePiece(int segment) {
    const int count = Count(mapInfo->mapInfos);
    if (count == 0) throw Error("the runway has no pieces");
    // Adding `count` before the second remainder keeps the index from going negative. With 4
    // entries, segment -1 gives (-1 + 4) % 4 = 3, the last one.
    const int id = mapInfo->mapInfos.at((segment % count + count) % count).mapName;

    std::vector<MapInfo>& parked = dicMap[id];
    if (parked.empty()) {
        const MapInfo& original = LastTemplate(NoInstantiationMap, [id](const MapInfo& each) { return each.id == id; });
        return {id, Instantiate(original.obj, parent)};
    }
    // Copied, since erasing the entry would invalidate a reference to it.
    const MapInfo piece = parked.front();
    parked.erase(parked.begin());
    piece.obj->SetActive(true);
    return piece;
}

// Everything moves by the same 33 * 125 = 4125 units, so the distances between hero, camera,
// enemies and road stay as they were. Parked pieces are left out, as they get a new place when
// they are taken.
void MapRunwayLoad::ShiftOrigin() {
    const auto moveBack = [](Ref<SceneObject> object) {
        object->SetPosition(object->Position() - Vec3(0, 0, kSegmentsPerShift * kSegmentLength));
    };
    const Ref<GameManager> level = GameManager::Instance();
    for (const MapInfo& piece : mapInfos) moveBack(piece.obj);
    for (const Ref<ObstacleEnitity>& obstacle : obsObjects) moveBack(obstacle->Object());
    for (const Ref<BaseBossEntity>& enemy : level->allBossList) moveBack(enemy->Object());
    moveBack(level->cameraEntity->Object());
    moveBack(playerEntity->Object());
    // Lowered in step with the hero's position, so that the next `Update` does not take the shift
    // for a change of segment.
    index -= kSegmentsPerShift;
}

// The obstacles

void MapRunwayLoad::OnSecond(int time) {
    if (!playerEntity) return;
    // If the first pass ended at second 40, second 45 is 5 seconds into the next one.
    const float intoPass = static_cast<float>(time) - maxUpdateTime * static_cast<float>(loop);
    for (; obsIndex < Count(obstacleInfos); ++obsIndex) {
        // Waits at the first entry that is not due, so the schedule must be sorted by
        // `appearTime`. Entries due in the same second are spawned together.
        if (intoPass < static_cast<float>(obstacleInfos.at(obsIndex).appearTime)) return;
        Spawn(obstacleInfos.at(obsIndex));
    }
    // Only the first pass sets the length, and later passes start at multiples of it.
    if (loop == 0) maxUpdateTime = static_cast<float>(time);
    ++loop;
    obsIndex = 0;
}

void MapRunwayLoad::Spawn(const GameObstacleInfo::ObstacleInfo& entry) {
    const auto isNamed = [&entry](const Ref<SceneObject>& each) { return each->Name() == entry.obstacleKey; };
    const auto object = ObjectPool::Instance().GetObject(entry.obstacleKey, LastTemplate(NoInstantiationObs, isNamed));
    const auto obstacle = object->GetOrAddComponent<ObstacleEnitity>();
    object->SetParent(parent);
    object->SetPosition({LaneX(entry.lane), 0, playerEntity->Object()->Position().z + kSpawnAhead});
    object->SetLocalEulerAngles(entry.rot);
    object->SetLocalScale(Vec3(entry.scale));
    obstacle->Init(entry);
    obsObjects.push_back(obstacle);
}

void MapRunwayLoad::RecycleObstacles(float heroZ) {
    // Looks at the oldest obstacle only and stops at the first that is still near. With the hero
    // at z = 500, those below 437.5 go.
    while (!obsObjects.empty() && obsObjects.front()->Object()->Position().z < heroZ - kRecycleBehind) {
        const Ref<ObstacleEnitity> obstacle = obsObjects.front();
        obsObjects.erase(obsObjects.begin());
        obstacle->Recycle();
        ObjectPool::Instance().SetObject(obstacle->obstacleInfo.obstacleKey, obstacle->Object());
    }
}

}  // namespace game
