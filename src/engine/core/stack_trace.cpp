/*
 * Walks the current thread's return addresses and turns each one that has an exported symbol into
 * a readable function name.
 */
#include "engine/core/stack_trace.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace engine {

namespace {

constexpr int kMostFrames = 24;

/// Without its parameters. Empty for a function that the program does not export.
std::string FunctionAt(const void* address) {
    Dl_info symbol{};
    if (!dladdr(address, &symbol) || !symbol.dli_sname) return {};
    // The demangler allocates with `malloc`, hence `free`. It gives null for names that are not
    // mangled, such as C functions, and the raw symbol is used.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(symbol.dli_sname, nullptr, nullptr, nullptr), std::free);
    const std::string name = readable ? readable.get() : symbol.dli_sname;
    return name.substr(0, name.rfind('('));
}

}  // namespace

std::string StackTrace() {
    std::array<void*, kMostFrames> frames{};
    const int count = backtrace(frames.data(), kMostFrames);
    std::string trace;
    // Frame 0 is this function itself.
    for (int i = 1; i < count; ++i) {
        const std::string name = FunctionAt(frames.at(i));
        if (!name.empty()) trace += name + '\n';
    }
    return trace;
}

}  // namespace engine
