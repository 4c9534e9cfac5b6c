// The table of daily tasks and achievements.
#pragma once

#include "game/config/config_table.h"

namespace tarvok {

class InfoModel;
struct TaskReward;

struct TaskVO final : ConfigRow<TaskVO> {
    static constexpr TableInfo kTable{"Task", "R_任务表_A.xlsx"};

    int type = 0;         // 2 is an achievement, anything else a daily task.
    std::string taskKey;  // Names its counter, and its text in "Language".
    std::string desc;
    int value = 0;  // The target.
    int joinId = 0;
    int rewardType = 0;
    int reward = 0;

    bool isAchieve() const { return type == 2; }
    // The player's progress; 0 while it cannot be read.
    int GetRecord() const;
    bool IsFinish() const { return GetRecord() >= value; }
    bool IsClaim() const;
    std::string GetName() const;
    TaskReward GetTaskRewardData() const;

    // The player's information, fetched from the module registry on first use.
    InfoModel& GetInfoModel() const;

private:
    mutable Handle<InfoModel> mInfoModel;
};
BOOST_DESCRIBE_STRUCT(TaskVO, (BaseVO), (type, taskKey, desc, value, joinId, rewardType, reward))
class TaskVOModel final : public ConfigTable<TaskVOModel, TaskVO> {};

}  // namespace tarvok
