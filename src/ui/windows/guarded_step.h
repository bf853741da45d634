#pragma once

#include <string>

#include "foundation/prelude.h"

namespace game {

/// Like `Guard`, but the fault is `prefix` followed directly by the exception's text.
template <class Step>
void RunGuarded(const std::string& prefix, Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        Log::Fault(prefix + error.what());
    }
}

}  // namespace game
