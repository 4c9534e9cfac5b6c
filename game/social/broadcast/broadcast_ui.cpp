/*
 * Queues news lines by priority and scrolls them across the screen through two text slots. Lines
 * reach the controller from a server message or from the local AddBroadcast message. It stores
 * them in the model and opens the window when the app has focus. Each frame the window moves its
 * lines, pulls the next one from the model when there is room, and frees the slots that have left.
 * When no slot is in use it plays the closing transition and then closes.
 */
#include "game/social/broadcast/broadcast_ui.h"

#include <algorithm>

#include "framework/core/app/app.h"
#include "framework/core/app/f_application.h"
#include "framework/core/dispatch/main_thread_dispatchers.h"
#include "framework/core/messages/main_thread_msg.h"
#include "framework/core/module/module_mgr.h"
#include "framework/core/timer/simple_timer.h"
#include "framework/core/timer/timer_util.h"
#include "game/app/common/common_const.h"
#include "game/app/common/common_global.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "platform/base/text.h"
#include "platform/base/time.h"

namespace tarvok {
namespace {

constexpr Vec2 kRightEdge{640, 61};  // Where a line starts, and where its slot goes back when it has left.
constexpr float kReopenSeconds = 1.5f;

}  // namespace

void BroadcastModel::AddBroadcast(const S2C_broadcast_data& data) {
    // GetNewBroadcast reads `msg` without a check, so a line without one must not get into the
    // queue.
    if (!data.msg) return;
    // The line goes in front of the first one with a lower priority, so equal priorities keep
    // their order of arrival. With 5, 3, 3 waiting, a new 4 lands second and a new 3 lands last.
    broadcastList.insert(std::ranges::find_if(broadcastList, [&](const auto& each) { return each.pri < data.pri; }),
                         data);
}

std::optional<std::string> BroadcastModel::GetNewBroadcast() {
    if (broadcastList.empty()) return std::nullopt;
    // Copied before the pop, which destroys the queued record.
    const std::string text = broadcastList.front().msg->def;
    broadcastList.pop_front();

    const std::vector<std::string> parts = platform::Split(text, '/');
    // "Check In/Player1" becomes "Congratulations on Player1 get 18000 diamonds", or the cash
    // wording with the gift switch on. Text without a slash, or with another first part, is shown
    // as it came.
    if (parts.size() < 2 || parts[0] != "Check In") return text;
    return "Congratulations on " + parts[1] +
           (CommonGlobal::Instance().GiftSwitch() ? " get $1 cash gift" : " get 18000 diamonds");
}

void BroadcastUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "CS607_broadcast",
            .assetName = "com_broadcast",
            .layerType = UILayerType::Highest,
            .isTickUpdate = true};
}

void BroadcastUI::OnOpen(const Payload& /*args*/) {
    // Nothing moves until the opening transition has finished, because Update returns at once
    // while `isRunning_` is false. Lines that arrive meanwhile stay in the model.
    ui->com_broad->tra_broadcastOpen->Play(Bind(this, [this] {
        isRunning_ = true;
        AddBroadcastMoveEvent();
    }));
}

void BroadcastUI::Update() {
    if (!isRunning_) return;
    for (const auto& slot : useTextFieldList)
        slot->SetPosition({slot->X() - BroadcastModel::broadcastSpeed * platform::Time::Delta(), kRightEdge.y});
    // The next line may start beside one that is just leaving, so this comes before the slots are let go.
    if (!useTextFieldList.empty()) AddBroadcastMoveEvent();
    // A slot is let go once its right edge has reached 0: a text 300 wide leaves at x = -300.
    std::erase_if(useTextFieldList, [](const auto& slot) {
        if (slot->X() > -slot->Width()) return false;
        slot->SetPosition(kRightEdge);  // Ready for its next line.
        return true;
    });
    if (!useTextFieldList.empty()) return;
    // Cleared first, so that the following frames neither move anything nor start the closing
    // transition again.
    isRunning_ = false;
    ui->com_broad->tra_broadcastClose->Play(Bind(this, &BaseUI::CtrlCloseUI));
}

void BroadcastUI::AddBroadcastMoveEvent() {
    if (!useTextFieldList.empty()) {
        const auto& last = useTextFieldList.back();
        // A new line waits until the gap behind the last one has come into view. If the last text
        // is 300 wide, the next may start once its x is 90 or less, as 90 + 300 + 250 = 640.
        if (last->X() + last->Width() + BroadcastModel::broadcastDistance > kRightEdge.x) return;
    }
    for (const auto& slot : {ui->com_broad->text_broadcast1, ui->com_broad->text_broadcast2}) {
        if (std::ranges::count(useTextFieldList, slot) > 0) continue;
        if (const auto line = GetModel<BroadcastModel>().GetNewBroadcast()) {
            slot->SetText(*line);  // From where the slot stands: the right edge, as designed and as it was left.
            useTextFieldList.push_back(slot);
        }
        // Ends the loop at the first free slot, whether or not a line was waiting, so a call
        // starts at most one line. With both slots in use nothing is taken from the model.
        return;
    }
}

BroadcastUICtrl::BroadcastUICtrl()
    : ScreenCtrl(UICtrlMsg::C_OpenBroadcastUI, UICtrlMsg::C_CloseBroadcastUI, CommonUIConfig::BroadcastUI) {}

void BroadcastUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::AddBroadcast,
           Bind(this, [this](const Payload& line) { AddBroadcast(line.TryAs<S2C_broadcast_data>()); }));
    Listen(ctrlDispatcher, CtrlMsg::EnableBroadcast, Bind(this, &BroadcastUICtrl::OpenIfLinesWait));
    Listen(MainThreadDispatcher::Instance(), MainThreadMsg::App_Focus_True,
           Bind(this, &BroadcastUICtrl::OpenIfLinesWait));
}

void BroadcastUICtrl::AddServerListener() {
    ListenServer<S2C_broadcast>(Bind(this, [this](const S2C_broadcast& message) {
        if (!message.HasError()) AddBroadcast(message.data.get());
    }));
}

void BroadcastUICtrl::AddBroadcast(const S2C_broadcast_data* line) {
    if (!line) return;
    GetModel<BroadcastModel>().AddBroadcast(*line);
    // Without focus the line just waits in the model, and the App_Focus_True listener opens the
    // window later.
    if (App::currApplication->IsAppFocus()) OpenIfLinesWait();
}

void BroadcastUICtrl::OpenIfLinesWait() {
    if (!CommonConst::OpenBroadcastFunc() || !GetModel<BroadcastModel>().HasBroadcast()) return;
    if (!IsOpen()) return Open();
    // A running window fetches waiting lines by itself, but a closing one no longer does. The
    // timer comes back here and goes through all the checks again.
    if (ui->IsClosing())
        TimerUtil::GlobalSimpleTimer().AddTimer(kReopenSeconds, Bind(this, &BroadcastUICtrl::OpenIfLinesWait));
}

}  // namespace tarvok
