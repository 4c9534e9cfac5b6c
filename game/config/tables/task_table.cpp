/*
 * Works out how far a task has got, and whether its reward is taken, by looking up taskKey in the
 * player's saved data on each call; the row keeps no progress of its own. Achievements read the
 * lifetime records and other tasks the daily ones.
 */
#include "game/config/tables/task_table.h"

#include "framework/core/log/log_util.h"
#include "framework/core/module/module_mgr.h"
#include "game/app/info/info_model.h"
#include "game/config/tables/social_tables.h"
#include "game/services/preferences/preferences_mgr.h"
#include "platform/base/text.h"

namespace tarvok {

InfoModel& TaskVO::GetInfoModel() const {
    if (!mInfoModel) mInfoModel = GetModel<InfoModel>();
    return *mInfoModel;
}

// The two account tasks have no counter: they give 1 once the email or mobile is filled in and 0
// before, so they can finish only with a target of 1 or less.
int TaskVO::GetRecord() const {
    PreferencesMgr& preferences = PreferencesMgr::Instance();
    if (!preferences.preferences) return 0;
    const Nullable<Personal>& personal = GetInfoModel().infoData.personal;
    if (taskKey == "Landing_account") return personal && !personal->email.value_or("").empty();
    if (taskKey == "Binding_phone") return personal && !personal->mobile.value_or("").empty();
    const int* counter = (isAchieve() ? preferences.Life() : preferences.Daily()).Find(taskKey);
    return counter ? *counter : 0;
}

bool TaskVO::IsClaim() const {
    PreferencesMgr& preferences = PreferencesMgr::Instance();
    const auto* targets =
        (isAchieve() ? preferences.Claim_achievements() : preferences.Claim_dailytasks()).Find(taskKey);
    // Claims are kept per target, so rows may share a key: with targets 5 and 10, claiming 5
    // leaves 10 open.
    return targets && targets->contains(ToText(value));
}

// The tables may come from the server, so their text is not used as a format.
std::string TaskVO::GetName() const {
    LogUtil::Log(taskKey);
    const auto text = LanguageVOModel::Instance().GetVO(taskKey);
    return text ? platform::ReplaceAll(text->en, "{0}", ToText(value)) : desc;
}

TaskReward TaskVO::GetTaskRewardData() const { return {.c = rewardType, .get = reward}; }

}  // namespace tarvok
