#pragma once

#include <string_view>

#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/core/text.h"

namespace game::testing {

/// Hands each line that is not blank to `run`, and gives the last answer. Throws at the first that is not ok.
template <class Run>
engine::Json RunScript(std::string_view script, Run run) {
    engine::Json answer;
    for (const std::string& written : engine::Split(script, '\n')) {
        const std::string line = engine::Trim(written);
        if (line.empty()) continue;
        answer = run(line);
        if (!answer.At("ok").AsBool()) throw engine::Error(line + ": " + answer.At("error").AsText());
    }
    return answer;
}

}  // namespace game::testing
