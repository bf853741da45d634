#pragma once

#include <string>
#include <string_view>

#include "foundation/prelude.h"

/// Turns a described record into bytes and back. Nothing comes back as nothing, and the XML and binary readers throw
/// if the bytes hold a record of another class.
namespace game::SerializationUtil {

namespace untyped {

std::string WriteXml(const std::string& className, const Json& value);
Json ReadXml(const std::string& className, std::string_view bytes);
std::string WriteBinary(const std::string& className, const Json& value);
Json ReadBinary(const std::string& className, std::string_view bytes);

}  // namespace untyped

template <class T>
std::string ToJson(const Shared<T>& data) {
    return engine::ToJson(data).Dump();
}

template <class T>
Shared<T> FromJson(std::string_view bytes) {
    return engine::FromJson<Shared<T>>(Json::Parse(bytes));
}

template <class T>
std::string ToXml(const Shared<T>& data) {
    return untyped::WriteXml(ClassName<T>(), engine::ToJson(data));
}

template <class T>
Shared<T> FromXml(std::string_view bytes) {
    return engine::FromJson<Shared<T>>(untyped::ReadXml(ClassName<T>(), bytes));
}

template <class T>
std::string ToBinary(const Shared<T>& data) {
    return untyped::WriteBinary(ClassName<T>(), engine::ToJson(data));
}

template <class T>
Shared<T> FromBinary(std::string_view bytes) {
    return engine::FromJson<Shared<T>>(untyped::ReadBinary(ClassName<T>(), bytes));
}

}  // namespace game::SerializationUtil
