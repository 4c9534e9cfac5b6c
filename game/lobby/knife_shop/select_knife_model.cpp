/*
 * Joins the knife table with the player's record of unlocked ids into a catalogue grouped by type.
 * The start-of-game message first fills in whatever defaults the preferences lack and then builds
 * the catalogue, which is empty until then. A random unlock updates the counters, the record and
 * the equipped id in the preferences, and also the shared catalogue entry, so no rebuild is needed
 * to see it.
 */
#include "game/lobby/knife_shop/select_knife_model.h"

#include <algorithm>

#include "framework/foundation/storage/serialize_util.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/services/preferences/preferences_mgr.h"
#include "platform/base/random.h"

namespace tarvok {
namespace {

PreferencesMgr& Prefs() { return PreferencesMgr::Instance(); }

}  // namespace

void SelectKnifeModel::OnReadData() { vOList = KnifeVOModel::Instance().GetList(); }

void SelectKnifeModel::AddListener() {
    Listen(CtrlDispatcher::Instance(), CtrlMsg::Game_StartBefore, Bind(this, &SelectKnifeModel::StartBeforeEvent));
}

// Each default is written only where its value is missing, so a returning player's progress
// survives every start.
void SelectKnifeModel::StartBeforeEvent() {
    const int firstId = KnifeVOModel::Instance().GetFirstVOId();
    if (Prefs().SelectKnifeID() == 0) Prefs().SetSelectKnifeID(firstId);
    if (!UnLockKnife()) {
        Prefs().UnlockKnifeRecord().push_back(firstId);
        Prefs().SaveUnlockKnifeRecord();
    }
    // The counter doubles as the id of the price row, so it starts at 1 rather than 0.
    if (Prefs().UnLockKnifeTimes() == 0) Prefs().SetUnLockKnifeTimes(1);
    if (Prefs().UnLockKnifeDic().empty()) {
        Prefs().UnLockKnifeDic()[static_cast<int>(KnifeType::king)] = 1;
        Prefs().SaveUnLockKnifeDic();
    }
    // Comes last because the unlock flags are read from the record seeded above.
    InitKnifesDic();
}

void SelectKnifeModel::InitKnifesDic() {
    types.clear();
    knifeIdsDic.clear();
    for (const auto& row : vOList) {
        const auto type = static_cast<KnifeType>(row->knifeType);
        // Must be tested before the push below, which creates the key and would hide that the type
        // is new.
        if (!knifeIdsDic.contains(type)) types.push_back(type);
        auto info = std::make_shared<KnifeInfo>(MapperUtil::MappingObject<KnifeInfo>(*row));
        info->isUnlock = IsInRecord(row->id);
        knifeIdsDic[type].push_back(std::move(info));
    }
}

const std::vector<int>* SelectKnifeModel::UnLockKnife() const {
    const auto& record = Prefs().preferences->unlockKnifeRecord;
    return record ? &*record : nullptr;
}

bool SelectKnifeModel::IsInRecord(int id) const {
    const std::vector<int>* unlocked = UnLockKnife();
    return unlocked && std::ranges::count(*unlocked, id) > 0;
}

std::string SelectKnifeModel::GetKnifeIconPath(int id) const {
    return KnifeVOModel::Instance().RequireVO(id)->spritePath;
}

const knifeSkinVO& SelectKnifeModel::GetUnlockSkinVO() const {
    const knifeSkinVOModel& prices = knifeSkinVOModel::Instance();
    // Past the end of the table the last price stays in force: with 5 rows, a counter of 7 reads
    // row 5. This relies on row ids running from 1 without gaps.
    return *prices.RequireVO(std::min(Prefs().UnLockKnifeTimes(), prices.GetCount()));
}

SelectKnifeModel::KnifeList SelectKnifeModel::LockedKnives(KnifeType type) const {
    const KnifeList* knives = knifeIdsDic.Find(type);
    // Copies the list but shares its entries, so erasing here leaves the catalogue whole. A type
    // that is not in the catalogue yields an empty list and so counts as fully unlocked.
    KnifeList locked = knives ? *knives : KnifeList{};
    std::erase_if(locked, [](const auto& knife) { return knife->isUnlock; });
    return locked;
}

// Changes the preferences alone; the catalogue entry keeps its old flag until the caller sets it
// or rebuilds.
bool SelectKnifeModel::UnLockKnifeEvent(int id) {
    if (IsInRecord(id)) return false;
    Prefs().UnlockKnifeRecord().push_back(id);
    Prefs().SaveUnlockKnifeRecord();
    Prefs().SetSelectKnifeID(id);
    return true;
}

int SelectKnifeModel::RandomUnLockKnife(KnifeType type) {
    const KnifeList locked = LockedKnives(type);
    // Thrown before anything is counted, so a failed draw does not raise the next price.
    if (locked.empty()) throw Error(Format("No knife of type {0} is left to unlock", static_cast<int>(type)));

    Prefs().SetUnLockKnifeTimes(Prefs().UnLockKnifeTimes() + 1);
    ++Prefs().UnLockKnifeDic()[static_cast<int>(type)];
    Prefs().SaveUnLockKnifeDic();

    // The upper bound is exclusive: three locked knives give an index from 0 to 2.
    KnifeInfo& won = *locked[platform::Random::Range(0, static_cast<int>(locked.size()))];
    UnLockKnifeEvent(won.id);
    // Reaches the shop's cells through the shared entry, which lets the roulette tell the winner
    // from the locked knives.
    won.isUnlock = true;
    return won.id;
}

}  // namespace tarvok
