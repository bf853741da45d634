#pragma once

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "foundation/prelude.h"
#include "support/engine_fixture.h"

namespace game {

/// Expects a statement to throw an error whose message holds `text`.
#define EXPECT_ERROR(statement, text) \
    EXPECT_THAT([&] { statement; }, ::testing::ThrowsMessage<std::exception>(::testing::HasSubstr(text)))

/// For tests that bring their own tables and templates in place of the game's.
class OwnContentFixture : public engine::testing::EngineFixture {
protected:
    /// A ".txt" address is a table, and any other is YAML.
    struct File {
        std::string address;
        std::string text;
        std::string label = {};
    };

    /// Restarts the engine with nothing but these files.
    void UseContent(const std::vector<File>& files) {
        engine.reset();
        std::string catalog;
        for (int i = 0; const File& file : files) {
            const std::string name = ToText(i++) + (file.address.ends_with(".txt") ? ".txt" : ".yaml");
            ReplaceFile(content.Path() + "/" + name, file.text);
            catalog += Format("{0}\t{1}\t{2}\t\n", file.address, name, file.label);
        }
        ReplaceFile(content.Path() + "/catalog.tsv", catalog);
        engine.emplace(EngineOptions{content.Path(), dataDir.Path()});
    }

    engine::testing::TempDir content;
};

}  // namespace game
