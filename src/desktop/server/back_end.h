#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/platform/http.h"
#include "foundation/prelude.h"

namespace game {

/// Everything that the game asks of servers:
///
///     GET  /time               an empty reply; whoever carries it adds the Date header
///     GET  /config             the remote configuration, as a JSON object
///     GET  /packs/NAME         packs.tsv and the chapters' packs
///     GET  /files/NAME         a file of the folder "sandbox.filesDir"
///     POST <orderCheck.path>   a test success for a sandbox order, a refusal for any other
class BackEnd {
public:
    /// Takes what it needs from the settings. After that, any thread may ask it.
    BackEnd();

    /// The request's url is a path.
    HttpResponse Answer(const HttpRequest& request) const;

private:
    HttpResponse CheckOrder(const std::string& body) const;

    std::string orderCheckPath;
    std::string packsDir;
    std::string filesDir;
    Json remoteValues;
};

}  // namespace game
