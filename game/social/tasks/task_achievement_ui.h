// The tasks window: the tasks on offer in up to two groups, the finished ones first, each with its claim button.
#pragma once

#include "framework/core/ui/g_ctrl.h"
#include "framework/core/ui/screen_ctrl.h"
#include "game/app/common/list_rows.h"
#include "game/lobby/reward/reward_requests.h"
#include "game/ui_bindings/CS601_taskAchievements/bindings.h"

namespace tarvok {

struct TaskVO;

// Shows a `TaskVO`.
class TaskItemGCtrl final : public GCtrl<UI::CS601_taskAchievements::com_taskItem> {
public:
    using GCtrl::GCtrl;

private:
    void OnBind() override;
    void OnFreshView() override;
};

// Shows the group whose number it is given.
class TaskListGCtrl final : public GCtrl<UI::CS601_taskAchievements::com_taskTree> {
public:
    using GCtrl::GCtrl;

private:
    void OnBind() override { taskItems.Attach(*ui->list_taskList); }
    void OnFreshView() override;

    ListRows<TaskItemGCtrl> taskItems;
};

class TaskAchievenmentUI : public TypedUI<UI::CS601_taskAchievements::com_taskAchievements> {
public:
    explicit TaskAchievenmentUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "TaskAchievenmentUI") {}

    void SetTaskList();

protected:
    void SetUIInfo(UIInfo& info) override;

    ListRows<TaskListGCtrl> taskListItems;
};

class TaskAchievementUIRealize final : public TaskAchievenmentUI {
public:
    using TaskAchievenmentUI::TaskAchievenmentUI;

private:
    void OnBind() override;
    void OnOpen(const Payload& /*args*/) override { SetTaskList(); }
};

class TaskAchievenmentUICtrl final : public ScreenCtrl<TaskAchievementUIRealize> {
public:
    TaskAchievenmentUICtrl();

    // The flight of a task's reward, which refills the window as it lands.
    RewardTrasitionInfo GetRewardInfo(const TaskVO& task);

private:
    void AddListener() override;
    void UpdataTaskUI();
};

}  // namespace tarvok
