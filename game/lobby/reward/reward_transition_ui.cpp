/*
 * Runs the flight of reward icons and the counting of the balance that goes with it. The
 * controller admits a request, the window prepares the animation's labels and hooks from it, and
 * only then plays it. One hook hands the count to the controller, which keeps it apart from the
 * window, and another closes the window at the end. A shared flag goes up with an opening and
 * comes down when no window remains.
 */
#include "game/lobby/reward/reward_transition_ui.h"

#include "framework/core/ui/ui_mgr.h"
#include "framework/foundation/numbers/unit_convert_util.h"
#include "framework/resources/media/audio_mgr.h"
#include "game/app/common/common_const.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/lobby/reward/reward_const.h"

namespace tarvok {
namespace {

using platform::ui::TextField;

constexpr int kIconCount = 7;

BaseUI* TopBar() { return UIMgr::Instance().GetDynamicUI("BasicInfoUI"); }

void SetRewardText(RewardType type, double value, TextField& text) {
    switch (type) {
        case RewardType::cash: return text.SetText(ToText(value, "f2"));
        case RewardType::diamond: return text.SetText(ToText(value, "f0"));
        case RewardType::coin: return text.SetText(UnitConvertUtil::ConvertFloatUnitStr(value, 2));
    }
}

}  // namespace

void RewardTransitionUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "C506_rewardAni",
            .assetName = "com_rewardAni",
            .layerType = UILayerType::Animation,
            .isNeedUIMask = CommonConst::RewardUIIsNeedMask};
}

void RewardTransitionUI::OnOpenBefore(const Payload& /*args*/) {
    for (int number = 1; number <= kIconCount; ++number) {
        gld_reward.emplace_back(Cast<platform::ui::Loader>(ui->GetChild(Format("gld_reward{0}", number))));
    }
    // Several windows may be open, so the hook passes this one to the controller to be closed.
    ui->tra_rewardAni->SetHook("EndAni", Bind(this, [this] { Ctrl().CloseUI(this); }));
}

void RewardTransitionUI::OnOpen(const Payload& args) {
    const auto& info = args.As<RewardTrasitionInfo>();
    SetPosition(info);
    SetLoaderUrl(info.GetRewardURL());
    SetTextAni(info);
    SetObjToHighest(info.highestObject);
    // Played last: the icons, end positions and hooks have to be in place before the first label
    // is reached.
    ui->tra_rewardAni->Play();
}

void RewardTransitionUI::SetPosition(const RewardTrasitionInfo& info) {
    const std::string audio = info.audio.empty() ? RewardConst::rewardAudio : info.audio;
    // The sound's name is captured by value, since the hook runs after this method has returned.
    const Action playArrival = Bind(this, [audio] { AudioMgr::Instance().PlayDynamicEffect(audio); });
    for (int number = 1; number <= kIconCount; ++number) {
        const std::string label = Format("endMove{0}", number);
        ui->tra_rewardAni->SetValue(label, info.GetPossition());
        ui->tra_rewardAni->SetHook(label, playArrival);
    }
}

void RewardTransitionUI::SetLoaderUrl(const std::string& url) {
    for (const auto& loader : gld_reward) loader->SetUrl(url);
}

void RewardTransitionUI::SetTextAni(const RewardTrasitionInfo& info) {
    const Handle<TextField> text = info.GetTextField();
    if (!text) return;
    // The old balance is written at once; the count itself waits for the startMove label. Text and
    // request are copied into the hook because it runs later.
    SetRewardText(info.RewardType, info.lastValue, *text);
    ui->tra_rewardAni->SetHook("startMove", Bind(this, [this, text, info] { Ctrl().CountUp(text, info); }));
}

void RewardTransitionUI::SetObjToHighest(Handle<platform::ui::Widget> object) {
    // With nothing named to lift, it is the top bar that moves up, into this window's own layer.
    if (!object) return UIMgr::Instance().SetUILayer(TopBar(), UILayerType::Animation);
    highestUIObjects.push_back(object);
    UIMgr::Instance().SetUIObjectLayer(UILayerType::System, highestUIObjects);
}

void RewardTransitionUI::ReasetObjToDefault() {
    UIMgr::Instance().ResetUIObjectLayer(std::exchange(highestUIObjects, {}));
    UIMgr::Instance().SetUILayerToTop(TopBar(), UILayerType::Top);
}

RewardTransitionUICtrl::RewardTransitionUICtrl()
    : MultiScreenCtrl(UICtrlMsg::C_OpenRewardTrasitionUI, UICtrlMsg::C_CloseRewardTrasitionUI,
                      CommonUIConfig::RewardAniUI) {}

void RewardTransitionUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::SetRewardConst, Bind(this, &RewardTransitionUICtrl::SetRewardConst));
}

void RewardTransitionUICtrl::OpenUI(const Payload& args) {
    // Refused before the flag goes up: without a window, no close would follow to take it down.
    if (!args.TryAs<RewardTrasitionInfo>()) return;
    MultiScreenCtrl::OpenUI(args);
    CommonConst::SetRewardAniStatus(true);
}

void RewardTransitionUICtrl::CloseUI(const Payload& args) {
    MultiScreenCtrl::CloseUI(args);
    // With two windows open, the first close leaves one in `uis` and the flag stays up; the second
    // clears it.
    if (uis.empty()) CommonConst::SetRewardAniStatus(false);
}

void RewardTransitionUICtrl::CountUp(Handle<TextField> text, const RewardTrasitionInfo& info) {
    // The newer count takes the text over. The older one stops writing but still ends in its own time: its callback
    // grants a reward, closes a popup or moves a screen on, and none of that may be lost.
    std::erase_if(textFieldTweenerDic, [&text](const Count& earlier) {
        // A count whose tween is over is dropped here, at the next request, as nothing removes it
        // when it ends.
        if (!earlier.tween) return true;
        if (!text || earlier.text != text) return false;
        *earlier.isShown = false;
        return true;
    });

    // The callback usually grants the reward, so it is not lost with a text whose screen has closed.
    const auto isShown = std::make_shared<bool>(true);
    // The flag is shared with the stored `Count`. Say a count from 100 to 150 stands at 130 when
    // one from 150 to 200 starts on the same text: the first flag turns false, the values from 131
    // on are no longer written, and the text follows the second count.
    const auto show = [text, type = info.RewardType, isShown](double value) {
        if (*isShown && text) SetRewardText(type, value, *text);
    };
    const auto tween = platform::Tweens::Value(info.lastValue, info.newValue, RewardConst::textTime, Bind(this, show));
    textFieldTweenerDic.push_back({text, tween.OnComplete(info.callback), isShown});
}

void RewardTransitionUICtrl::SetRewardConst(const Payload& args) {
    const auto& targets = args.As<RewardDefaultConst>();
    // Taken over as a set, empty handles and zero positions included, so nothing from an earlier
    // message lingers.
    RewardConst::S_CoinPos = targets.coinPos;
    RewardConst::S_CoinText = targets.text_coin;
    RewardConst::S_DiamondsPos = targets.diamondPos;
    RewardConst::S_DiamondsText = targets.text_diamond;
    RewardConst::S_CashPos = targets.cashPos;
    RewardConst::S_CashText = targets.text_cash;
}

}  // namespace tarvok
