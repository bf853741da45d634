#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

/// A slip in code or data. The nearest `Guard` logs it and play goes on.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Thrown by `->` on an empty or expired handle.
[[noreturn]] void ThrowAbsent();

/// The name of a class without its namespace: "EquipManager", "Skill::Context".
std::string ClassName(const std::type_info& type);

template <class T>
std::string ClassName() {
    return ClassName(typeid(T));
}

}  // namespace engine
