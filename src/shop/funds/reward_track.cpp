/*
 * Keeps the entries of a paid plan in step with its table and saves each change.
 */
#include "shop/funds/reward_track.h"

namespace game {

void RewardTrack::Init() {
    if (Count(signin) >= RowCount()) return;
    // Only a record that already had entries is saved here; a new one waits for its first change.
    const bool hasGrown = !signin.empty();
    signin.resize(RowCount());
    if (hasGrown) SetData();
}

void RewardTrack::SetUnlock() {
    m_Unlock = true;
    ChangeState();
    SetData();
}

void RewardTrack::SetAward(int index) {
    ++signinNum;
    if (Signin& entry = signin.at(index); entry.IsClaimable()) entry.isGetAward = true;
    SetData();
}

void RewardTrack::ClearData(std::vector<Signin>& list) { std::ranges::fill(list, Signin()); }

void RewardTrack::Open(int index) {
    if (Signin& entry = signin.at(index); !entry.isGetAward) entry.isMaySignin = true;
}

}  // namespace game
