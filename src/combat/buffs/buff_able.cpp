/*
 * Manages the buffs an entity carries, from adding and stacking to timing, damage hooks, removal
 * and saving. AddBuff looks the name up first: a carried buff gains a stack through RepleatAdd, a
 * new one gets a handle through AddBuffToEntity. m_buffs is kept in order of priority, and the
 * hook passes follow that order. Expiry, RemoveBuff and ClearAllBuff all end in ToRmove, while a
 * hook can queue a name with RemoveBuffLate for removal after the pass. Hooks may change m_buffs,
 * so loops that call them walk over a copy.
 */
#include "combat/buffs/buff_able.h"

#include "actors/hero/player_entity.h"
#include "combat/buffs/buff_manager.h"
#include "combat/buffs/kinds/change_prop.h"
#include "combat/effects/effect_manager.h"
#include "foundation/events/event_center.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/pools/object_pool.h"
#include "foundation/tables/game_config_assets.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/debug_panel.h"
#include "level/chapters/game_chapter_manager.h"

namespace game {

REGISTER_COMPONENT(BuffAble);

namespace {

// The field is emptied as well, because RepleatAdd, SetTimeScale and DescribeTime take a timer
// that is set for one that runs.
void StopTimer(BuffHandle& handle) { MyTimeManager::RemoveTimer(std::exchange(handle.timer, nullptr)); }

// The carrier's own effects are made inside the call, loading their template first if need be.
constexpr bool kMakeAtOnce = true;

Shared<FXHandle> PlayOn(Ref<BaseEntity> entity, const EffectPlayInfo& effect) {
    return EffectManager::PlayEffect(effect, entity->Object(), nullptr, {}, kMakeAtOnce);
}

std::string DescribeTime(const BuffHandle& handle) {
    if (handle.info->Duration < 0) return Format("Repeat:{0} Time:forever", handle.repeatCount);
    const double remaining = handle.timer ? RoundHalfEven(handle.timer->Remaining(), 2) : 0;
    return Format("Repeat:{0} Time:{1}s", handle.repeatCount, remaining);
}

}  // namespace

void BuffAble::Describe(Fields& fields) { fields("initBuffs", initBuffs); }

void BuffAble::Start() {
    for (const std::string& name : initBuffs) AddBuff(name);
    // Subscribed after the starting buffs are in, so changes they make to the base info while
    // being added cause no refresh.
    if (Entity() && entity->baseInfo) entity->baseInfo->dataChange += {this, &BuffAble::OnBaseInfoDataChange};
}

void BuffAble::OnDisable() {
    // Stored before the freeze, since SetTimeScale overwrites the running scale.
    m_onDisableTimeScale = timeScale;
    SetTimeScale(0);
}

void BuffAble::OnDestroy() {
    // Its frozen timers, and the effects that outlast a level, would otherwise wait for ever.
    for (const Shared<Handle>& handle : m_buffs) {
        StopTimer(*handle);
        const Shared<FXHandle>& effect = handle->onAddFxHanlde;
        // Ends the effect without the closing animation that ToRmove plays. OnRemove is not run
        // here either, and without a pool the effect is left alone.
        if (effect && !effect->isComplete && ObjectPool::Existing()) effect->Complete();
    }
}

Ref<BaseEntity> BuffAble::Entity() {
    // Looked up at first use and again while it is null, so buffs can be added before Start has
    // run.
    if (!entity) entity = GetComponent<BaseEntity>();
    return entity;
}

void BuffAble::SetTimeScale(float scale) {
    if (scale == timeScale) return;
    timeScale = scale;
    for (const Shared<Handle>& handle : m_buffs) {
        // Covers the timers that exist now; SetBuffTimer gives later ones the same scale.
        if (handle->timer) handle->timer->SetTimeScale(scale);
    }
}

// Adding

void BuffAble::AddBuff(const std::string& name, BuffWithInfo withInfo, const std::string& tempJsonData) {
    // On a repeat, withInfo and tempJsonData are dropped: the handle keeps those of its first
    // adding.
    if (const Shared<Handle> handle = GetHandle(name)) return RepleatAdd(handle);
    AddBuffToEntity(BuffManager::GetBuffInfo(name), withInfo, tempJsonData);
}

void BuffAble::AddBuff(Shared<BuffInfo> buff, BuffWithInfo withInfo) {
    if (const Shared<Handle> handle = GetHandle(buff->AssetName())) return RepleatAdd(handle);
    AddBuffToEntity(buff, withInfo, {});
}

Shared<BuffHandle> BuffAble::GetHandle(const std::string& name) const {
    for (const Shared<Handle>& handle : m_buffs) {
        if (handle->name == name) return handle;
    }
    return nullptr;
}

void BuffAble::RepleatAdd(const Shared<Handle>& handle) {
    // The time is renewed before the stack limit is tested, so a full buff still profits: with 4
    // of 10 seconds left it goes back to 10, but gets no stack, hook or effect.
    if (handle->timer) {
        StopTimer(*handle);
        SetBuffTimer(*handle);
    }
    if (handle->info->IsFull(handle->repeatCount)) return;
    // Raised before the hook, so that OnRepeatAdd sees the new count.
    ++handle->repeatCount;
    handle->info->OnRepeatAdd(Entity(), *handle);
    OnBuffAddSuccssful(handle->info, *handle);
}

void BuffAble::AddBuffToEntity(const Shared<BuffInfo>& buffInfo, BuffWithInfo withInfo,
                               const std::string& tempJsonData) {
    const auto handle = MakeShared<Handle>();
    handle->name = buffInfo->AssetName();
    handle->buffAble = this;
    handle->info = buffInfo;
    handle->withInfo = withInfo;
    handle->tempDataJson = tempJsonData;

    // OnAdd runs before the handle joins m_buffs, so GetHandle does not find it yet. If it fails,
    // the buff is dropped before any timer or effect starts. With a MaxRepeatCount below 1 the
    // hook is skipped, but the buff still goes on to the steps below.
    if (buffInfo->MaxRepeatCount >= 1 &&
        !Guard("[BuffAble] OnAdd Error:" + handle->name, [&] { buffInfo->OnAdd(Entity(), *handle); })) {
        return;
    }

    if (buffInfo->Duration > 0) {
        SetBuffTimer(*handle);
        AddAndSortBuff(handle);
    } else if (buffInfo->Duration == BuffInfo::kInstant) {
        // An instant buff does not enter m_buffs; its OnRemove follows straight after its OnAdd.
        ToRmove(*handle, true);
    } else if (buffInfo->Duration == BuffInfo::kPermanent) {
        AddAndSortBuff(handle);
        BuffInfo_ChangePropTools::AddBuffProperty(Entity(), *handle);
    }
    OnBuffAddSuccssful(buffInfo, *handle);
}

void BuffAble::SetBuffTimer(Handle& handle) {
    const Action<> expire(this, [this, timed = Ref<Handle>(&handle)] {
        if (!timed) return;
        // Cleared first, so that ToRmove does not try to remove the timer that is just firing.
        timed->timer = nullptr;
        RemoveBuff(timed->name, true);
    });
    // Overwrites the field, so a running timer has to be stopped beforehand, as RepleatAdd does.
    handle.timer = MyTimeManager::AddTimeTask(handle.info->Duration, expire, true);
    // A buff added while the carrier is frozen starts out frozen too.
    handle.timer->SetTimeScale(timeScale);
}

void BuffAble::AddAndSortBuff(const Shared<Handle>& handle) {
    // Searches from the back for the last buff of at least this priority and inserts behind it.
    // Among 5, 3, 3, 1 a new 3 goes in before the 1, so equals stay in the order of adding. If
    // none is found, base() is the front.
    const auto lastBefore = std::find_if(m_buffs.rbegin(), m_buffs.rend(), [&](const Shared<Handle>& carried) {
        return carried->info->PriorityLevel >= handle->info->PriorityLevel;
    });
    m_buffs.insert(lastBefore.base(), handle);
}

void BuffAble::OnBuffAddSuccssful(const Shared<BuffInfo>& buffInfo, Handle& handle) {
    Log::Info("BuffAble:: name:" + Localised(buffInfo->displayName));
    PlayAddEffect(*buffInfo, handle);
    if (buffInfo->displayToPlayer && Entity().As<PlayerEntity>()) {
        EventCenter::Broadcast(MyEventType::PlayerGetBuff, buffInfo);
    }
    // Counts successful adds by name, and RemoveBuff leaves the count alone. With a MaxRepeatCount
    // of 3 the third add reports the name, even if the buff was removed in between; the test for
    // equality keeps later adds from reporting it again.
    if (++dicBuffAddCount[handle.name] == buffInfo->MaxRepeatCount) {
        GameChapterManager::Instance().AddBuffToIgnoreBuffs(handle.name);
    }
}

void BuffAble::PlayAddEffect(const BuffInfo& buffInfo, Handle& handle) {
    // The buff's own effect comes before the shared default, and an empty name stands for no
    // effect.
    if (!buffInfo.OnAddEffect.Name.empty()) {
        handle.onAddFxHanlde = PlayOn(Entity(), buffInfo.OnAddEffect);
    } else if (buffInfo.isPlayDefaultAddEffect) {
        const EffectPlayInfo& fallback = GameConfigAssets::Instance().getBuffEffectInfo;
        if (!fallback.Name.empty()) handle.onAddFxHanlde = PlayOn(Entity(), fallback);
    }
}

// Removing

void BuffAble::RemoveBuff(const std::string& name, bool invokeOnRemove) {
    const Shared<Handle> handle = GetHandle(name);
    if (!handle) return;
    // The handle is still in m_buffs while OnRemove runs, and this shared copy keeps it alive
    // until the end.
    ToRmove(*handle, invokeOnRemove);
    RemoveFirst(m_buffs, handle);
}

void BuffAble::RemoveBuffLate(const std::string& name) {
    // Lets a hook ask for its own buff to go without ToRmove clearing the handle's data under it.
    if (!Contains(m_tempToRemoveNames, name)) m_tempToRemoveNames.push_back(name);
}

void BuffAble::ClearAllBuff() {
    for (const Shared<Handle>& handle : std::vector(m_buffs)) {
        // An earlier OnRemove may already have taken this one out. Buffs added during the clearing
        // are not in the copy and stay.
        if (!Contains(m_buffs, handle)) continue;
        ToRmove(*handle, true);
        RemoveFirst(m_buffs, handle);
    }
}

void BuffAble::ToRmove(Handle& handle, bool invokeOnRemove) {
    // OnRemove may ask for the removal of its own buff. That inner call stops here, where it would
    // otherwise run OnRemove again without end.
    if (handle.isLeaving) return;
    StopTimer(handle);
    RemoveFirst(m_tempToRemoveNames, handle.name);  // Or the next buff of that name would leave in its place.

    if (invokeOnRemove) {
        handle.isLeaving = true;
        const bool undone =
            Guard("[BuffAble] OnRemove Error:" + handle.name, [&] { handle.info->OnRemove(Entity(), handle); });
        handle.isLeaving = false;
        if (!undone) return;
    }

    // Dropped after OnRemove, which is given the handle and may still need both the data and the
    // sender.
    handle.tempData = nullptr;
    handle.withInfo.Sender = nullptr;
    const Shared<FXHandle> effect = std::exchange(handle.onAddFxHanlde, nullptr);
    if (effect && !effect->isComplete) effect->PlayEndAnimationAndComplete();
    PlayRemoveEffect(*handle.info);
}

void BuffAble::PlayRemoveEffect(const BuffInfo& buffInfo) {
    if (buffInfo.OnRemoveEffect.Name.empty()) return;
    // The handle of this effect is not kept, so nothing here could end it later; its own duration
    // has to.
    if (buffInfo.OnRemoveEffect.Duration <= 0) throw Error("buff结束的特效必须自动回收 Duration必须>0");
    PlayOn(Entity(), buffInfo.OnRemoveEffect);
}

void BuffAble::RemoveQueuedBuffs() {
    // The queue is emptied before the first removal. ToRmove edits the queue, which would upset a
    // loop over it, and names queued by an OnRemove wait for the next call.
    for (const std::string& name : std::exchange(m_tempToRemoveNames, {})) RemoveBuff(name, true);
}

// Hook passes

template <class Kind, class Hook>
void BuffAble::RunHooks(const char* failure, const Hook& hook) {
    // A hook may add buffs, or kill the carrier and so clear them all.
    for (const Shared<Handle>& handle : std::vector(m_buffs)) {
        const Shared<Kind> kind = handle->info.As<Kind>();
        // Membership is tested right before the hook, so a buff removed earlier in the pass is
        // skipped, and one added during it waits for the next pass. Each hook has a Guard of its
        // own, which keeps a failure from the hooks after it.
        if (kind && Contains(m_buffs, handle)) Guard(failure + handle->name, [&] { hook(*kind, *handle); });
    }
}

void BuffAble::InvokeOnSendDamageBefore(Ref<BaseEntity> sender, Ref<BaseEntity> receiver, DamageSendInfo& info) {
    // The hooks share one info, so a buff sees what those of higher priority have changed. Names
    // queued here stay queued, as this pass does not end with RemoveQueuedBuffs.
    RunHooks<BuffInfo_OnDamageSend>("[BuffAble] OnSendDamageBefore Error:", [&](auto& kind, Handle& handle) {
        kind.OnSendDamageBefore(handle, sender, receiver, info);
    });
}

void BuffAble::InvokeOnSendDamageAfter(Ref<BaseEntity> sender, Ref<BaseEntity> receiver, DamageSendInfo& info,
                                       DamageReceiveInfo& receiveInfo) {
    int interval = 0;
    RunHooks<BuffInfo_OnDamageSend>("[BuffAble] InvokeOnSendDamageAfter Error:", [&](auto& kind, Handle& handle) {
        kind.OnSendDamageAfter(handle, sender, receiver, info, receiveInfo, interval);
        // Numbers the sending hooks that finish: three of them get 0, 1 and 2, and buffs of other
        // kinds take no number.
        ++interval;
    });
    RemoveQueuedBuffs();
}

void BuffAble::InvokeOnReceiveDamageInfo(Ref<BaseEntity> sender, Ref<BaseEntity> receiver, DamageReceiveInfo& info) {
    RunHooks<BuffInfo_OnDamageReceive>("[BuffAble] OnReceiveDamage Error:", [&](auto& kind, Handle& handle) {
        kind.OnReceiveDamage(handle, sender, receiver, info);
    });
    RemoveQueuedBuffs();
}

void BuffAble::InvokeOnAfterDamage(Ref<BaseEntity> sender, Ref<BaseEntity> receiver, bool isMainBallistic) {
    RunHooks<BuffInfo_OnAfterDamage>("[BuffAble] InvokeOnAfterDamage Error:", [&](auto& kind, Handle& handle) {
        kind.OnAfterDamage(handle, sender, receiver, isMainBallistic);
    });
    RemoveQueuedBuffs();
}

void BuffAble::OnBaseInfoDataChange() {
    for (const Shared<Handle>& handle : std::vector(m_buffs)) {
        // Tested again for each buff, since an earlier refresh may have removed it.
        if (handle->info->CanDataRefresh && Contains(m_buffs, handle)) handle->info->OnDataRefresh(Entity(), *handle);
    }
}

// Listing and saving

OrderedMap<std::string, int> BuffAble::GetAllBuffNameCount() const {
    OrderedMap<std::string, int> stacks;
    for (const Shared<Handle>& handle : m_buffs) stacks[handle->name] = handle->repeatCount;
    return stacks;
}

std::vector<std::string> BuffAble::GetAllBuffNameCountNoRepeat(const Delegate<bool(Shared<BuffInfo>)>& checkFun) const {
    std::vector<std::string> names;
    for (const Shared<Handle>& handle : m_buffs) {
        // Lists a name once for each stack: three stacks of A and one of B give A, A, A, B.
        // Without a checkFun all buffs pass.
        if (!checkFun || checkFun(handle->info)) names.insert(names.end(), handle->repeatCount, handle->name);
    }
    return names;
}

float BuffAble::SumChangePropValues(EntityPropName prop) const {
    float sum = 0;
    for (const Shared<Handle>& handle : m_buffs) {
        const auto kind = handle->info.As<BuffInfo_ChangeProp>();
        if (!kind) continue;
        for (const ChangePropInfo& change : kind->PropList()) {
            // Takes the value from the shared info, so stacks play no part: a value of 5 counts as
            // 5 with three stacks too.
            if (change.prop == prop) sum += change.value;
        }
    }
    return sum;
}

const BuffSaveDataList& BuffAble::GetSaveDataNameAndTempdata() {
    std::vector<Shared<Handle>> saved;
    for (const Shared<Handle>& handle : m_buffs) {
        if (handle->info->IsNeedSave()) saved.push_back(handle);
    }
    // The records of the last save are filled anew, and only the surplus at the end goes.
    std::vector<HandleSaveData>& records = m_handleSaveDataList.m_saveDataList;
    records.resize(saved.size());
    for (std::size_t i = 0; i < saved.size(); ++i) {
        const Handle& handle = *saved.at(i);
        HandleSaveData& record = records.at(i);
        record.name = handle.name;
        record.repeatCount = handle.repeatCount;
        // Records are reused, so the text is emptied for buffs that save no data; otherwise
        // another buff's text could remain. The list returned is a member that the next call fills
        // again.
        record.tempDataJson = handle.info->IsNeedSaveData() ? handle.GetTempDataJson() : "";
    }
    return m_handleSaveDataList;
}

void BuffAble::LoadFromSaveData(const HandleSaveDataList& handleSaves) {
    for (const HandleSaveData& record : std::vector(handleSaves.m_saveDataList)) {
        // A count of 3 makes one new handle and two repeats. The saved text reaches the first
        // alone, and a timed buff starts with its full duration.
        for (int stack = 0; stack < record.repeatCount; ++stack) AddBuff(record.name, {}, record.tempDataJson);
    }
}

void BuffAble::GUIBuffInfo(Ref<BuffAble> able, DebugPanel& style) {
    if (able->m_buffs.empty()) style.Label("Not have any buff");
    for (const Shared<Handle>& handle : able->m_buffs) {
        style.Label(handle->info->displayName);
        style.Label(DescribeTime(*handle));
        const std::string running = handle->info->GetRunningInfo(*handle);
        style.Label(running.empty() ? "" : running + "\n");
    }
    // Waits until the loop is over, because a removal changes the list that it walks.
    able->RemoveQueuedBuffs();
}

}  // namespace game
