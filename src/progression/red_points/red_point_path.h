/*
 * Names the red dots as dotted paths. `RedPointManager` finds a path's parents from the text
 * alone, by cutting at the last dot, so the spelling of a constant decides which other dots it
 * lights. Those with {0} or {1} are patterns, to be filled in before use.
 */
#pragma once

/// The paths of the red dots. A path lights every path that it begins with.
namespace game::RedPointPath {

inline constexpr const char* Main = "Main";
inline constexpr const char* Talent = "Talent";

inline constexpr const char* Store = "Store";
inline constexpr const char* StoreBox1 = "Store.Box1";
inline constexpr const char* StoreBox2 = "Store.Box2";

// {0} is the name of an `AllEquipType`, {1} a socket's index.
inline constexpr const char* Equip = "Equip";
inline constexpr const char* EquipRole = "Equip.Use";
inline constexpr const char* EquipCombine = "Equip.Combine";
inline constexpr const char* EquipFenJie = "Equip.FenJie";
inline constexpr const char* Intensify = "Equip.Use.Intensify";
// The kind comes before "Intensify", so this lights "Equip.Use" and "Equip" but not the constant
// `Intensify`, which has no kind in it.
inline constexpr const char* IntensifyLv = "Equip.Use.{0}.Intensify.Lv";
inline constexpr const char* IntensifyStar = "Equip.Use.{0}.Intensify.St";
inline constexpr const char* IntensifyRecoin = "Equip.Use.Intensify.Rerandom";
inline constexpr const char* IntensifyFuse = "Equip.Use.{0}.Intensify.Combine";
// Lies below `IntensifyFuse` of the same kind, whose count rises by one for each socket that is
// on.
inline constexpr const char* IntensifyFuseRemove = "Equip.Use.{0}.Intensify.Combine.{1}";
inline constexpr const char* Bizarrerie = "Equip.BA";
inline constexpr const char* BizarrerieAb = "Equip.BA.Bi";
inline constexpr const char* BizarrerieAwaken = "Equip.BA.Awaken";

inline constexpr const char* Achievement = "Main.Achi";
// With this and `Achievement1` both on, `Achievement` has a `ChildCount` of 2 and stays lit until
// both are off.
inline constexpr const char* Achievement0 = "Main.Achi.0";
inline constexpr const char* Achievement1 = "Main.Achi.1";
inline constexpr const char* Activity7Day = "Main.Activity7Day";
// Day 3 becomes "Main.Activity7Day.3", which lights `Activity7Day` and `Main`.
inline constexpr const char* Activity7Days = "Main.Activity7Day.{0}";  ///< The day, from 1.
inline constexpr const char* WarMakes = "Main.WM";
inline constexpr const char* OffLine = "Main.OffLine";

// The two funds are tabs of the sign-in window.
inline constexpr const char* Signin = "Main.Signin.1";
inline constexpr const char* ValueFund = "Main.Signin.2";
inline constexpr const char* GrowUpFund = "Main.Signin.3";

inline constexpr const char* Hallowmas_1 = "Main.Hallowmas.1";
inline constexpr const char* Hallowmas_2 = "Main.Hallowmas.2";
inline constexpr const char* Hallowmas_3 = "Main.Exchange.3";
inline constexpr const char* ActivityTheme_1 = "Main.ActivityTheme.1";
inline constexpr const char* ActivityTheme_2 = "Main.ActivityTheme.2";
inline constexpr const char* ActivityTheme_3 = "Main.ActivityTheme.3";

}  // namespace game::RedPointPath
