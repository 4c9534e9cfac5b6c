/*
 * Counts the player's progress, records claimed rewards and keeps the offered tasks in TaskDic.
 * Progress and claims live in the preferences, while the task lists come from the configuration.
 * At the start of a game and after a claim, UpdataTaskDic rebuilds TaskDic from those lists and
 * tells the UI to refresh. FinishTaskDetect reads the same dictionary, so it covers the tasks
 * offered at the last rebuild.
 */
#include "game/social/tasks/task_achievement.h"

#include <algorithm>

#include "framework/core/module/module_mgr.h"
#include "game/app/common/common_global.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/services/preferences/preferences_mgr.h"

namespace tarvok {
namespace {

template <class Change>
void ChangeCounters(std::string_view key, Change change) {
    // Both counters take the same change and both are saved, so clearing the daily one on a new
    // day leaves the lifetime one intact.
    PreferencesMgr& preferences = PreferencesMgr::Instance();
    change(preferences.Daily()[key]);
    change(preferences.Life()[key]);
    preferences.SaveDaily();
    preferences.SaveLife();
}

void RecordClaim(Preferences::TaskClaims& claims, std::string_view key, int value, TaskReward reward) {
    auto& targets = claims[key];
    // Claims are kept by task key and then by target value; a target already recorded keeps its
    // first reward.
    if (!targets.contains(ToText(value))) targets[ToText(value)] = reward;
}

}  // namespace

void TaskAchievementConfigModel::OnReadData() {
    if (CommonUIConfig::TaskAchievementUI) InitTaskConfig();
}

void TaskAchievementConfigModel::InitTaskConfig() {
    // Cleared first, so reading the configuration again does not list the tasks twice.
    dailyTaskBaseList.clear();
    achieveBaseList.clear();
    for (const Task& task : TaskVOModel::Instance().GetList())
        (task->isAchieve() ? achieveBaseList : dailyTaskBaseList).push_back(task);
}

void TaskAchievementGlobal::Init() { taskModel = GetModel<TaskAchievementConfigModel>(); }

void TaskAchievementGlobal::SaveTaskOffset(std::string_view key, int n) {
    ChangeCounters(key, [n](int& counter) { counter += n; });
}

void TaskAchievementGlobal::RecordMaxValue(std::string_view key, int n) {
    // Keeps a best value, separately for day and life: with 0 today and 7 for life, an n of 5
    // gives 5 and 7. Zero and negative values change nothing.
    if (n > 0) ChangeCounters(key, [n](int& counter) { counter = std::max(counter, n); });
}

void TaskAchievementGlobal::SaveClaimDailyTask(std::string_view key, int value, TaskReward reward) {
    RecordClaim(PreferencesMgr::Instance().Claim_dailytasks(), key, value, reward);
    PreferencesMgr::Instance().SaveClaim_dailytasks();
}

void TaskAchievementGlobal::SaveClaimAchievementTask(std::string_view key, int value, TaskReward reward) {
    RecordClaim(PreferencesMgr::Instance().Claim_achievements(), key, value, reward);
    PreferencesMgr::Instance().SaveClaim_achievements();
}

bool TaskAchievementGlobal::FinishTaskDetect() const {
    for (const auto& [group, tasks] : taskModel->TaskDic) {
        if (std::ranges::any_of(tasks, [](const auto& entry) { return entry.second->IsFinish(); })) return true;
    }
    return false;
}

TaskAchievementCtrl::TaskAchievementCtrl() : BaseCtrl(CommonUIConfig::TaskAchievementUI) {}

void TaskAchievementCtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Game_Start, Bind(this, &TaskAchievementCtrl::UpdataTaskDic));
    Listen(ctrlDispatcher, CtrlMsg::ClaimTaskAchievement, Bind(this, &TaskAchievementCtrl::OnClaimTask));
    Listen(ctrlDispatcher, CtrlMsg::NewDays, Bind(this, &TaskAchievementCtrl::ResetDailyTask));
}

void TaskAchievementCtrl::UpdataTaskDic() {
    auto& model = GetModel<TaskAchievementConfigModel>();
    model.TaskDic.clear();
    const auto offer = [&](int group, const auto& tasks) {
        for (const auto& task : tasks) {
            // The first unclaimed task of a key wins, so the list order sets the stages. With
            // targets 10, 50 and 100 listed in that order and 10 claimed, 50 is offered.
            if (!task->IsClaim() && !model.TaskDic[group].contains(task->taskKey))
                model.TaskDic[group][task->taskKey] = task;
        }
    };
    offer(TaskToggle::Daily, model.dailyTaskBaseList);
    offer(TaskToggle::Achievement, model.achieveBaseList);
    ctrlDispatcher->Dispatch(CtrlMsg::UpdataTaskAchivenmentUI);
}

void TaskAchievementCtrl::OnClaimTask(const Payload& payload) {
    const auto& task = payload.As<TaskVO>();
    TaskAchievementGlobal& tasks = TaskAchievementGlobal::Instance();
    if (task.isAchieve()) {
        tasks.SaveClaimAchievementTask(task.taskKey, task.value, task.GetTaskRewardData());
    } else {
        tasks.SaveClaimDailyTask(task.taskKey, task.value, task.GetTaskRewardData());
    }
    CommonGlobal::Instance().CongratulationToRewardAniFlow(task.reward, task, "reward");
    // Rebuilt after the claim is saved, so the claimed task can drop out and the key's next one
    // take its place.
    UpdataTaskDic();
}

void TaskAchievementCtrl::ResetDailyTask() {
    PreferencesMgr& preferences = PreferencesMgr::Instance();
    // Lifetime counters and achievement claims are left alone here.
    preferences.Daily().clear();
    preferences.Claim_dailytasks().clear();
    preferences.SaveDaily();
    preferences.SaveClaim_dailytasks();
    ctrlDispatcher->Dispatch(CtrlMsg::UpdataTaskAchivenmentUI);
}

}  // namespace tarvok
