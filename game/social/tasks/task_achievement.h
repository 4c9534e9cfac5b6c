// Daily tasks and achievements. Progress is a counter for each task key in the player's preferences; it is counted
// even while the feature's switch is off. Of the rows that share a key, the first unclaimed one is on offer.
#pragma once

#include <memory>
#include <vector>

#include "framework/core/module/base_ctrl.h"
#include "framework/core/module/base_model.h"
#include "framework/core/singleton/singleton.h"
#include "game/config/tables/task_table.h"

namespace tarvok {

namespace TaskToggle {
inline constexpr int Daily = 1;
inline constexpr int Achievement = 2;
inline constexpr const char* C_DAILY_TASK = "DAILY TASK";
inline constexpr const char* C_Achievement = "ACHIEVEMENT";
}  // namespace TaskToggle

class TaskAchievementConfigModel final : public BaseModel {
public:
    using Task = std::shared_ptr<const TaskVO>;

    void InitTaskConfig();
    Task GetTaskVO(int id) const { return TaskVOModel::Instance().GetVO(id); }

    std::vector<Task> dailyTaskBaseList;
    std::vector<Task> achieveBaseList;
    // The offer: by group (a `TaskToggle`), then by task key.
    OrderedMap<int, OrderedMap<std::string, Task>> TaskDic;

private:
    void OnReadData() override;
};

class TaskAchievementGlobal final : public Singleton<TaskAchievementGlobal> {
public:
    void Init();

    // Both the day's and the lifetime counter.
    void SaveTaskOffset(std::string_view key, int n);
    void SaveTask(std::string_view key, int n) { SaveTaskOffset(key, n); }
    void RecordMaxValue(std::string_view key, int n);

    // A claim that is recorded already stays as it is.
    void SaveClaimDailyTask(std::string_view key, int value, TaskReward reward);
    void SaveClaimAchievementTask(std::string_view key, int value, TaskReward reward);

    // Whether a task on offer is finished.
    bool FinishTaskDetect() const;

private:
    Handle<TaskAchievementConfigModel> taskModel;
};

class TaskAchievementCtrl final : public BaseCtrl {
public:
    TaskAchievementCtrl();

private:
    void AddListener() override;

    void UpdataTaskDic();
    void OnClaimTask(const Payload& task);
    void ResetDailyTask();
};

}  // namespace tarvok
