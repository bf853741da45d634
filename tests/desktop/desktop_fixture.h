#pragma once

#include <gmock/gmock.h>

#include "engine/platform/http.h"
#include "support/game_fixture.h"

namespace game::testing {

/// The application with its host and back end, and without the game.
class DesktopFixture : public GameFixture {
protected:
    DesktopFixture() { options.firstScene.clear(); }

    HttpResponse Ask(HttpRequest request) {
        const Shared<HttpCall> call = Http::Send(std::move(request));
        EXPECT_TRUE(session->RunUntil([&] { return call->IsDone(); }, 60));
        return call->Response();
    }
};

}  // namespace game::testing
