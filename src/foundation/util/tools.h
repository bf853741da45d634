#pragma once

#include <glm/ext/vector_int2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/calendar.h"
#include "foundation/prelude.h"

namespace engine {
class Animator;
}

namespace game {

class BaseEntity;
enum class PlayAnimatorType;

/// Small helpers that every part of the game uses.
namespace Tools {

// Numbers and times as text

/// An amount for display: "999", "1.5K", "2.3M", then "B" and "T". An attack value stays in full below a million.
std::string ValueChange(double data, int decimalPlaces = 1, bool isAttack = false);
/// Seconds as "01:05".
std::string UpdateTime(int inputTime);

// Splitting

/// Splits at every match of a regular expression and keeps empty pieces.
std::vector<std::string> SplitByPattern(const std::string& str, const std::string& pattern);
/// From three numbers parted by the pattern `symbol`. Any other count is logged and gives zero.
Vec3 SplitString(const std::string& str, const std::string& symbol = ",");
/// A list of "x,y,z" parted by the pattern `symbol`.
std::vector<Vec3> SplitAndSubstituteString(const std::string& str, const std::string& symbol);
inline std::string SubstituteCharacter(std::string_view str, std::string_view target) {
    return Replace(str, "%", target);
}
/// The first piece.
inline std::string StringSplit(std::string_view str, std::string_view split) { return Split(str, split).at(0); }
inline std::vector<std::string> StringSplits(std::string_view str, std::string_view split) { return Split(str, split); }

// Chance

/// True with the probability `p`.
bool RandomBool(float p);
/// 1 or -1.
int RandomZF();
/// From x to y, both included.
float RandomRange(Vec2 range);
/// A whole number from x up to, but not including, y.
float RandomRange(glm::ivec2 range);
/// True and false in turn.
bool IsRight();
/// A random place that lies from `mm.x` to `mm.y` off `center` on both ground axes. It tries a few times to keep
/// further than `repeatRange` from every listed position.
Vec3 GetNotRepeatRange(const std::vector<Vec3>& positionList, Vec3 center, float repeatRange, Vec2 mm);

// Geometry

/// The point at fraction `f` of the way, which may lie beyond either end.
Vec3 GetPoints(Vec3 post1, Vec3 post2, float f);
/// The point 10 units beyond `post2`.
Vec3 GetPos(Vec3 post1, Vec3 post2);
/// The joystick's direction, piecewise linear in its axes: left 0, up 90, right 180, down 270.
float CalculaAngle(float x, float y);

// Entities

/// The nearest entity that is closer than `value`. Dead enemies do not count.
Ref<BaseEntity> GetBaseEntityDis(Ref<SceneObject> target, const std::vector<Ref<BaseEntity>>& baseEntitys, float value);
/// The entities in range that carry one of the tags.
std::vector<Ref<BaseEntity>> LookSight(Vec3 centre, float Range, const std::vector<std::string>& tag);
/// The entity on `target` or its nearest ancestor; throws, naming `wanted`, if there is none.
Ref<BaseEntity> FindEntity(Ref<SceneObject> target, const std::type_info& wanted);

/// That entity if it is a `T`, else nothing.
template <class T>
Ref<T> FindEntityComp(Ref<SceneObject> target) {
    return FindEntity(target, typeid(T)).template As<T>();
}

/// The seconds of the animator's clip of that name; 0 if it has none.
float GetLengthByName(std::string_view name, Ref<Animator> animator);
float GetLengthByName(PlayAnimatorType type, Ref<Animator> animator);
/// Stretches an air wall to `width` and makes it an obstacle.
void SetAirWall(Ref<SceneObject> target, float width);

// The device

/// Measures the screen into `GameConfig`.
void GetScreenHeight();
void SetObjectScale(Ref<SceneObject> target);

// These do nothing while the player has vibration off.
void ExplodeVibrate();
void DeathVibrate();
void CritVibrate();

// Time

/// Whole milliseconds between two Unix times.
int GetTimeInterval(double presentTime, double nowTime);
DateTime UTC8Now();
/// Runs `action` after `time` real seconds, whatever scene is active by then.
void Delay(Action<> action, float time);

/// Swaps two entries; an index out of range is logged and changes nothing.
template <class T>
void ChangeValue(std::vector<T>& list, int index1, int index2) {
    if (std::min(index1, index2) < 0 || std::max(index1, index2) >= Count(list)) {
        return Log::Error(Format("下标越界, i1{0}, i2{1}, c:{2}", index1, index2, Count(list)));
    }
    std::swap(list.at(index1), list.at(index2));
}

}  // namespace Tools

}  // namespace game
