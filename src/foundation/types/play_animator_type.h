#pragma once

#include "engine/core/enum.h"

namespace game {

/// The actors' animations. A member's name is that of the animator's state and of its parameter;
/// `HasTarget` is a parameter only.
NAMED_ENUM(PlayAnimatorType, None = -1, Stand, Idle, Atk01, Atk02, Atk03, Atk04, Atk05, UAtk, Death, AtkAwait, Walk,
           Run, Roll, SDStand, SUStand, Squatting, CrouchDown, Crouch, CrouchUp, Seated, GetUp, Guffaw, Provocation,
           HandScare, CrouchDeath, Jump, Introduce, UpCar, DownCar, RobCar, Magazine, Skill01, Skill02, Skill03,
           Skill04, Death1, Death2, Death3, Animation1, Animation2, Animation3, RunMagazine, Start, End, Dizziness,
           Vertigo, Drive, Animation4, Animation5, Animation6, Animation7, Animation8, Animation9,
           Default_WQ1_Stand = 61, Default_WQ2_Stand, Default_WQ3_Stand, XiZhuang_WQ1_Stand, XiZhuang_WQ2_Stand,
           XiZhuang_WQ3_Stand, XiXueGui_WQ1_Stand, XiXueGui_WQ2_Stand, XiXueGui_WQ3_Stand, NiuZai_WQ1_Stand,
           NiuZai_WQ2_Stand, NiuZai_WQ3_Stand, XiaoChou_WQ1_Stand, XiaoChou_WQ2_Stand, XiaoChou_WQ3_Stand,
           SiShen_WQ1_Stand, SiShen_WQ2_Stand, SiShen_WQ3_Stand, SiShen_ChuChang, SiShenJiNeng, HasTarget = 100,
           Opening);

}  // namespace game
