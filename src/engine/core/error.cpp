/*
 * Provides the absent-handle error and readable class names, demangled through the Itanium C++
 * ABI.
 */
#include "engine/core/error.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/text.h"

namespace engine {

void ThrowAbsent() { throw Error("use of an absent or destroyed object"); }

std::string ClassName(const std::type_info& type) {
    // __cxa_demangle allocates with malloc, so free must release the result.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = Replace(readable ? readable.get() : type.name(), "(anonymous namespace)::", "");
    // Namespaces begin with a small letter, classes with a capital.
    for (auto end = name.find("::"); end < name.find('<') && name[0] >= 'a' && name[0] <= 'z'; end = name.find("::")) {
        // engine::Skill::Context loses engine:: and stops at the capital S.
        name.erase(0, end + 2);
    }
    return name;
}

}  // namespace engine
