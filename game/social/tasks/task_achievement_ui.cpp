/*
 * Fills the tasks window from the model's TaskDic. The window makes a row for each group key; the
 * group row looks its tasks up by that key and sizes itself to them, and a task row dispatches its
 * task as ClaimTaskAchievement on a click. No progress or claim is changed here: the window is
 * refilled as a whole, on UpdataTaskAchivenmentUI or at the end of a reward's flight.
 */
#include "game/social/tasks/task_achievement_ui.h"

#include <algorithm>

#include "framework/core/module/module_mgr.h"
#include "game/app/common/common_const.h"
#include "game/app/common/common_global.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/social/tasks/task_achievement.h"

namespace tarvok {
namespace {

constexpr float kRowHeight = 161;
constexpr float kListWidth = 633;
constexpr float kGroupWidth = 652;
constexpr float kGroupFrameHeight = 70;

}  // namespace

void TaskItemGCtrl::OnBind() {
    // The task is read from mData at the click, so a refilled row claims the task it shows by
    // then.
    ui->btn_claim->onClick.Add(
        Bind(this, [this] { ctrlDispatcher->Dispatch(CtrlMsg::ClaimTaskAchievement, Payload(mData)); }));
}

void TaskItemGCtrl::OnFreshView() {
    const auto& task = mData.As<TaskVO>();
    // A record past the target is capped: 7 of 5 shows 5/5, while 2 of 5 shows 2/5 with the bar at
    // 40.
    const int shown = std::min(task.GetRecord(), task.value);
    ui->text_taskDescribe->SetText(task.GetName());
    ui->text_rewardValue->SetText(CommonConst::default_X + ToText(task.reward));
    ui->pb_taskProgress->SetValue(task.IsFinish() ? 100 : static_cast<float>(shown) / task.value * 100);
    ui->text_taskProgress->SetText(Format("{0}/{1}", shown, task.value));
    ui->btn_claim->SetEnabled(task.IsFinish());
}

void TaskListGCtrl::OnFreshView() {
    const int group = mData.AsInt();
    std::vector<std::shared_ptr<const TaskVO>> tasks;
    for (const auto& [key, task] : GetModel<TaskAchievementConfigModel>().TaskDic.at(group)) tasks.push_back(task);
    // The partition is stable, so finished and unfinished tasks each keep their order from
    // TaskDic.
    std::ranges::stable_partition(tasks, &TaskVO::IsFinish);
    taskItems.Show(tasks);

    // Three tasks give a list 483 high and a group of 553.
    const float height = kRowHeight * static_cast<float>(tasks.size());
    ui->list_taskList->SetSize({kListWidth, height});
    ui->SetSize({kGroupWidth, height + kGroupFrameHeight});
    ui->text_title->SetText(group == TaskToggle::Achievement ? TaskToggle::C_Achievement : TaskToggle::C_DAILY_TASK);
}

void TaskAchievenmentUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "CS601_taskAchievements",
            .assetName = "com_taskAchievements",
            .layerType = UILayerType::Top,
            .isNeedUIMask = true};
}

void TaskAchievenmentUI::SetTaskList() {
    std::vector<int> keys;
    for (const auto& entry : GetModel<TaskAchievementConfigModel>().TaskDic) keys.push_back(entry.first);
    taskListItems.Show(keys);
}

void TaskAchievementUIRealize::OnBind() {
    taskListItems.Attach(*ui->list_taskTreeList);
    ui->btn_close->onClick.Add(Bind(this, &BaseUI::CtrlCloseUI));
}

TaskAchievenmentUICtrl::TaskAchievenmentUICtrl()
    : ScreenCtrl(UICtrlMsg::C_OpenTaskAchievementUI, UICtrlMsg::C_CloseTaskAchievementUI,
                 CommonUIConfig::TaskAchievementUI) {}

void TaskAchievenmentUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::UpdataTaskAchivenmentUI, Bind(this, &TaskAchievenmentUICtrl::UpdataTaskUI));
}

void TaskAchievenmentUICtrl::UpdataTaskUI() {
    // The window may have been closed before the message or the end of the flight comes.
    if (IsOpen()) ui->SetTaskList();
}

RewardTrasitionInfo TaskAchievenmentUICtrl::GetRewardInfo(const TaskVO& task) {
    // A balance of 100 and a reward of 20 give a flight from 100 to 120.
    const double diamonds = CommonGlobal::Instance().Diamonds();
    return {.RewardType = static_cast<RewardType>(task.rewardType),
            .lastValue = diamonds,
            .newValue = diamonds + task.reward,
            .callback = Bind(this, &TaskAchievenmentUICtrl::UpdataTaskUI)};
}

}  // namespace tarvok
