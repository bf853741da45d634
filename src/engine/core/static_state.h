#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/registry.h"

namespace engine {

/// Static state that outlives the engine (caches, buses, flags) enters here how to put itself back as the process found
/// it. `ResetAll` then lets a test start the engine, and a game on it, again in the same process: the test fixtures
/// call it as they begin and as they end. The game itself starts once per process and never calls it.
///
/// Each piece enters itself from its own source file, so the engine knows nothing of the game's:
///
///     RESETS_STATIC_STATE("UIManager", [] { isInit = false; s_UIs = {}; });
namespace StaticState {

/// Enters a reset. Gives true, for `AT_STARTUP`.
bool Enter(std::string name, std::function<void()> reset);

/// Runs every reset, in the order in which they entered: that of the program's static initialisers. Not while an
/// engine exists. A reset that throws does not stop the others; the first error is thrown again at the end, with the
/// reset's name.
void ResetAll();

/// The names of the entered resets, in the order in which they run.
std::vector<std::string> Names();

/// Holds the address of a class's entry, for `RESETS_STATIC_MEMBERS`.
template <const bool* entry>
struct Entered {};

}  // namespace StaticState

}  // namespace engine

/// Enters a reset of a source file's static state: `RESETS_STATIC_STATE("Name", [] { ... })`.
#define RESETS_STATIC_STATE(...) AT_STARTUP(::engine::StaticState::Enter(__VA_ARGS__))

/// The same inside a class, after its static members, whose private ones the reset may then use. In a class template
/// each class made from it enters its own reset, as soon as the class is made: naming the member's address in a type
/// makes the compiler define the member with the class, which it would otherwise do only once something used it. The
/// template's arguments may then still be incomplete (`class Common : public Singleton<Common>`), so a reset that needs
/// them whole calls a member function, which is compiled later.
#define RESETS_STATIC_MEMBERS(...)                                                            \
    static inline const bool resetsStaticMembers = ::engine::StaticState::Enter(__VA_ARGS__); \
    using ResetsStaticMembersEntered = ::engine::StaticState::Entered<&resetsStaticMembers>
