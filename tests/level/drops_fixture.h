#pragma once

#include "level/drops/drop_info.h"
#include "level/level_fixture.h"

namespace game::testing {

/// The whole game, in a level without enemies.
class DropsFixture : public LevelFixture {
protected:
    /// A merchant's, with the hero at the origin and the log on.
    void EnterQuietLevel() {
        options.debug = true;
        Do("start 1 5 0\nwait 1.5");
    }

    static Ref<SceneObject> PlaceAt(Vec3 position) {
        const Ref<SceneObject> object = SceneObject::Create("Owner");
        object->SetPosition(position);
        return object;
    }

    static Shared<DropInfo> Entry(DropType kind, int odds) {
        const auto entry = MakeShared<DropInfo>(kind);
        entry->Odds = odds;
        return entry;
    }

    /// Always draws `count` of the entries.
    static LevelPropDrop Table(DropList entries, int count) {
        return {.dropInfos = MakeShared<DropList>(std::move(entries)),
                .dropNumbers = MakeShared<std::vector<DropNumber>>(std::vector<DropNumber>{{count, 1}})};
    }
};

}  // namespace game::testing
