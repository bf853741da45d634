#pragma once

/// The text keys of the saved record; the texts are in content/ConfigTable/Language.d/saving.table.
namespace game::text {

// A save that did not reach the device, and why
inline constexpr int kNotSavedNoSpace = 10530;
inline constexpr int kNotSavedNoPermission = 10531;
inline constexpr int kNotSaved = 10532;

}  // namespace game::text
