// Seven icons fly to a balance while its text counts up. Any number of these windows may run at once, and the top bar
// leaves its counters alone until the last has closed.
#pragma once

#include <memory>
#include <vector>

#include "framework/core/ui/screen_ctrl.h"
#include "game/lobby/reward/reward_requests.h"
#include "game/ui_bindings/C506_rewardAni/bindings.h"

namespace tarvok {

class RewardTransitionUICtrl;

class RewardTransitionUI final : public TypedUI<UI::C506_rewardAni::com_rewardAni, RewardTransitionUICtrl> {
public:
    explicit RewardTransitionUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "RewardTransitionUI") {}

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Payload& args) override;
    void OnOpen(const Payload& args) override;
    void OnClose() override { ReasetObjToDefault(); }

    void SetPosition(const RewardTrasitionInfo& info);
    void SetLoaderUrl(const std::string& url);
    void SetTextAni(const RewardTrasitionInfo& info);
    void SetObjToHighest(Handle<platform::ui::Widget> object);
    void ReasetObjToDefault();

    std::vector<Handle<platform::ui::Loader>> gld_reward;
    std::vector<Handle<platform::ui::Widget>> highestUIObjects;
};

class RewardTransitionUICtrl final : public MultiScreenCtrl<RewardTransitionUI> {
public:
    RewardTransitionUICtrl();

    // Anything but a `RewardTrasitionInfo` opens nothing.
    void OpenUI(const Payload& args) override;
    void CloseUI(const Payload& args) override;

    // Counts the text up, then runs the request's callback; this may outlast the window. An earlier count on the same
    // text stops where it stands, and its callback still runs when that count's time is up.
    void CountUp(Handle<platform::ui::TextField> text, const RewardTrasitionInfo& info);

private:
    struct Count {
        Handle<platform::ui::TextField> text;
        platform::Tween tween;
        std::shared_ptr<bool> isShown;  // Cleared when a newer count takes the text over.
    };

    void AddListener() override;
    void SetRewardConst(const Payload& args);

    std::vector<Count> textFieldTweenerDic;
};

}  // namespace tarvok
