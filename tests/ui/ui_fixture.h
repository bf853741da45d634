/*
 * Gives UI tests the save data, audio key table and audio manager they rely on, set up in that
 * order before the test body runs.
 */
#pragma once

#include "engine/widgets/widget_fixture.h"
#include "foundation/audio/audio_key_config.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/own_content_fixture.h"
#include "foundation/tables/content_manager.h"
#include "playerdata/save/save_data_manager.h"

namespace game {

using engine::testing::IsAt;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// A canvas of 1000 x 1000 pixels, on which buttons can play their click.
class UiFixture : public engine::testing::WidgetFixture {
protected:
    UiFixture() {
        SaveDataManager::Load();
        // The table belongs to a shared instance, so it is filled afresh for each test instead of
        // relying on what an earlier one left.
        ContentManager::Instance().DicAudioKeyConfig =
            ContentManager::LoadData<AudioKeyConfig>("ConfigTable/AudioKeyConfig.txt");
        AudioManager::Instance().Build();
    }

    static int SoundsPlaying() { return Count(AudioManager::Instance().PlayingSounds()); }
};

}  // namespace game
