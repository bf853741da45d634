// Feeds hostile bytes to everything that reads outside input. A clear error is fine; a crash, a sanitizer's report or a
// changed save is not. FUZZ_TARGET picks the reader; run.sh beside this file runs them all.

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>

#include "drive/session.h"
#include "engine/assets/bundle.h"
#include "engine/assets/catalog.h"
#include "engine/assets/pack_list.h"
#include "engine/core/calendar.h"
#include "engine/platform/http.h"
#include "engine/platform/preferences.h"
#include "foundation/tables/content_manager.h"
#include "foundation/tables/csv_file_reader.h"
#include "playerdata/account/user_persisten.h"
#include "playerdata/save/save_data_manager.h"
#include "shop/purchases/order_check.h"
#include "shop/purchases/product_config.h"

namespace game {
namespace {

constexpr const char* kRecordKey = "PlayerSaveData";

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

/// Returns whether the reader took the input.
template <class Read>
bool Accepts(Read read) {
    try {
        read();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

/// The game, idle in its lobby.
drive::Session& Game() {
    static auto& session = []() -> drive::Session& {
        auto* started = new drive::Session({.dataDir = std::getenv("FUZZ_DATA_DIR"), .now = 1'800'000'000});
        Require(started->Run("lobby").At("ok").AsBool(), "the game starts");
        return *started;
    }();
    return session;
}

void FuzzTable(const std::string& input) {
    TextTable<ProductConfig> products;
    Accepts([&] { ContentManager::ConvertToDicDate(input, products); });
}

void FuzzSave(const std::string& input) {
    Game();
    Preferences::Freeze();
    Preferences::SetString(kRecordKey, input);
    if (Accepts(SaveDataManager::Load)) {
        Accepts([] { MakeShared<UserPersisten>()->InitData(); });
    } else {
        Accepts(SaveDataManager::FocusSave);
        Require(Preferences::GetString(kRecordKey) == input, "a damaged record stays as it is");
    }
}

/// The first line is the host's report, the rest the service's reply.
void FuzzOrder(const std::string& input) {
    const std::size_t lineEnd = std::min(input.find('\n'), input.size());
    const OrderReport report(input.substr(0, lineEnd));
    Accepts([&] { return report.Masked() + ToText(report.Handle()); });

    drive::Session& game = Game();
    Http::SetLocalServer([reply = input.substr(lineEnd)](const HttpRequest&) { return HttpResponse{200, {}, reply}; });
    const Ref<SceneObject> host = SceneObject::Create("Order check");
    const TaskHandle check = host->AddComponent<Component>()->StartTask(OrderCheck::Run(report, nullptr));
    Require(game.RunUntil([&] { return !check.IsRunning(); }, 1), "the check ends");
    host->Destroy();
    // Within the run: a run that frees less than it allocates makes libFuzzer scan the whole game for a leak.
    game.RunFrames();
}

void FuzzDate(const std::string& input) {
    if (const auto seconds = ParseHttpDate(input)) {
        Require(ParseHttpDate(FormatHttpDate(*seconds)) == seconds, "a date reads back");
    }
}

void FuzzCatalog(const std::string& input) {
    Accepts([&] { Catalog::Parse(input); });
    Accepts([&] {
        for (const auto& [name, pack] : ParsePackList(input)) {
            Require(!HasText(name + pack.file, "/"), "a pack stays in its folder");
        }
    });
}

void FuzzBundle(const std::string& input) { Bundle::OpenMemory(input); }

}  // namespace
}  // namespace game

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    using namespace game;
    static const std::map<std::string, void (*)(const std::string&)> targets{
        {"table", FuzzTable}, {"save", FuzzSave},       {"order", FuzzOrder},
        {"date", FuzzDate},   {"catalog", FuzzCatalog}, {"bundle", FuzzBundle},
    };
    static const char* const name = std::getenv("FUZZ_TARGET");
    Require(name && targets.contains(name) && std::getenv("FUZZ_DATA_DIR"), "FUZZ_TARGET and FUZZ_DATA_DIR are set");
    Log::SetEnabled(false);
    targets.at(name)({bytes, size});
    return 0;
}
