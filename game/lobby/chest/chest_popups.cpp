/*
 * Two popups that lead to or serve the key-chest screen through messages, without calling it.
 * ChestUI requests that screen once its closing animation has ended. ChestTipsUI passes its
 * buttons to its controller, whose Answer dispatches Chest_GetKeys or Chest_NoGetKeys before
 * closing the popup.
 */
#include "game/lobby/chest/chest_popups.h"

#include <algorithm>

#include "framework/core/timer/simple_timer.h"
#include "framework/core/timer/timer_util.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/config/common_vo_static.h"

namespace tarvok {

void ChestUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "G007_chest",
            .assetName = "com_chest",
            .layerType = UILayerType::Top,
            .openMsg = UICtrlMsg::ChestUI_Open,
            .closeMsg = UICtrlMsg::ChestUI_Close,
            .isNeedUIAnimation = true,
            .isNeedUIMask = true};
}

void ChestUI::OnOpenBefore(const Payload& /*args*/) { ui->btn_chestgo->onClick.Add(Bind(this, &ChestUI::CtrlCloseUI)); }

// Waiting for the end of the animation keeps the two screens from overlapping.
void ChestUI::OnCloseUIAnimEnd() { UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::KeyChestUI_Open); }

ChestUICtrl::ChestUICtrl() : ScreenCtrl(UICtrlMsg::ChestUI_Open, UICtrlMsg::ChestUI_Close) {}

void ChestTipsUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "G014_chesttips",
            .assetName = "com_chesttips",
            .layerType = UILayerType::Top,
            .openMsg = UICtrlMsg::ChestTipsUI_Open,
            .closeMsg = UICtrlMsg::ChestTipsUI_Close,
            .isNeedUIAnimation = true,
            .isNeedUIMask = true};
}

void ChestTipsUI::OnOpenBefore(const Payload& /*args*/) {
    auto& content = *ui->com_content;
    content.btn_getKey->onClick.Add(Bind(this, &ChestTipsUI::GetKeysEvent));
    content.btn_noThanks->onClick.Add(Bind(this, &ChestTipsUI::NoThanksEvent));
    content.com_frame->btn_close->onClick.Add(Bind(this, &ChestTipsUI::CloseEvent));
}

void ChestTipsUI::OnOpen(const Payload& /*args*/) {
    ui->com_content->btn_getKey->text_keys->SetText(Format("+{0}", CommonVOStatic::adGetKey));
    // Refusing becomes possible only after the delay, when the timer calls ShowNoThanks.
    ui->com_content->btn_noThanks->SetVisible(false);
    TimerUtil::GlobalSimpleTimer().AddTimer(CommonVOStatic::adCountDown, Bind(this, &ChestTipsUI::ShowNoThanks));
}

// A popup closed before the delay is over must take its timer along, or ShowNoThanks would run on
// a closed popup.
void ChestTipsUI::OnClose() { TimerUtil::GlobalSimpleTimer().RemoveTimer(Bind(this, &ChestTipsUI::ShowNoThanks)); }

void ChestTipsUI::GetKeysEvent() { Ctrl().Answer(*this, CtrlMsg::Chest_GetKeys); }
void ChestTipsUI::NoThanksEvent() { Ctrl().Answer(*this, CtrlMsg::Chest_NoGetKeys); }
// Closes without an answer, so the key-chest screen is told neither to show a video nor to finish.
void ChestTipsUI::CloseEvent() { Ctrl().CloseUI(Handle<ChestTipsUI>(*this)); }

ChestTipsUICtrl::ChestTipsUICtrl() : MultiScreenCtrl(UICtrlMsg::ChestTipsUI_Open, UICtrlMsg::ChestTipsUI_Close) {}

void ChestTipsUICtrl::CloseUI(const Payload& args) {
    // With two popups open, a request that names neither closes the second. With none open the
    // argument goes through unchanged, since uis.back() needs an entry.
    MultiScreenCtrl::CloseUI(args.TryAs<ChestTipsUI>() || uis.empty() ? args : Payload(uis.back()));
}

void ChestTipsUICtrl::Answer(ChestTipsUI& popup, MsgId answer) {
    const Handle<ChestTipsUI> answering = popup;
    // A popup no longer listed is on its way out, so a second tap sends no second answer.
    if (std::ranges::count(uis, answering) == 0) return;
    ctrlDispatcher->Dispatch(answer);
    // The popup is named explicitly: a listener may have opened another one during the dispatch,
    // and a bare request would close that one.
    CloseUI(answering);
}

}  // namespace tarvok
