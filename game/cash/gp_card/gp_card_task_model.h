// The card task: rounds of four steps, each paying a Google Play card value once enough levels have been won since it
// began. All of it is kept in the preferences.
#pragma once

#include "framework/core/module/base_model.h"

namespace tarvok {

struct GPCardTaskVO;

class GPCardTaskModel final : public BaseModel {
public:
    static constexpr int kStepCount = 4;

    // The round's "GPCardTask" row, from 1.
    int GPTaskID() const;
    void SetGPTaskID(int value);
    // The level at which the step began. While none is stored, a read stores the current level.
    int GPTaskBaseLevel() const;
    void SetGPTaskBaseLevel(int value);
    // The step, 0 to 3.
    int CurrentProgressIndex() const;
    void SetCurrentProgressIndex(int value);
    // The server time at which the pause between two rounds ends; 0 for none.
    int CDTimeStamp() const;
    void SetCDTimeStamp(int value);

    bool CanShowGPTask() const;

    // These throw once the last round is over.
    const GPCardTaskVO& CurrentGPCardTaskConfig() const;
    int levelGap() const;
    int needLevel() const { return levelGap() + GPTaskBaseLevel(); }
    bool hasReachCondition() const;
};

}  // namespace tarvok
