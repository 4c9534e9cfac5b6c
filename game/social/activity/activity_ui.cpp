/*
 * Shows a list of activities: check-in, invitation and social-network pages. ActivityModel builds
 * the rows and a map from each row's jump text to its introduction, and the screen hands the rows
 * to its items on opening. That jump text ties everything together, since it selects the
 * introduction, the icon and what the button does.
 */
#include "game/social/activity/activity_ui.h"

#include <algorithm>

#include "framework/core/module/module_mgr.h"
#include "game/app/common/common_global.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/common/ui_helpers.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/config/tables/social_tables.h"
#include "game/social/check_in/check_in_global.h"
#include "platform/base/text.h"
#include "platform/device/application.h"

namespace tarvok {
namespace {

// Serves as row jump, map key and button target at once, and in lower case as part of the icon
// name.
constexpr char kCheckIn[] = "CheckIn";
constexpr char kInvite[] = "Invite";
constexpr int kCheckInId = 1000001;
constexpr int kInviteId = 1000002;

struct Network {
    std::string_view jump;
    const char* introduction;
};

constexpr Network kNetworks[] = {
    {"Facebook", "Follow Facebook HomePage to Participate in the Lucky Draw"},
    {"Instagram", "Follow Instagram HomePage to Join Activities to Win Rewards"},
    {"Twitter", "Follow Twitter HomePage to Participate in Rewards Activites"},
    {"Youtube", "Subscribe to Youtube Channel to join Rewards Activites"},
};

// Sets only the id and the jump. That is enough for check-in and invite, whose buttons open a
// screen and never read androidLink.
std::shared_ptr<const ShareConfigVO> BuiltInRow(int id, const char* jump) {
    auto row = std::make_shared<ShareConfigVO>();
    row->id = id;
    row->jump = jump;
    return row;
}

}  // namespace

void ActivityModel::OnReadData() {
    if (!CommonUIConfig::ActivityUI) return;
    InitActivityContentDic();
    InitActivityList();
}

void ActivityModel::InitActivityContentDic() {
    activityContentDic.clear();
    if (CommonUIConfig::CheckInUI) activityContentDic[kCheckIn] = "Daily Check in Activity To Win 18000 Diamonds";
    // Has to follow the check-in entry, because it rewrites an existing text and adds none.
    UpdataActivityContent();
    if (CommonUIConfig::InviteUI) activityContentDic[kInvite] = "Rewards Activity To Invite Friends";
    for (const Network& network : kNetworks) activityContentDic[network.jump] = network.introduction;
}

// Display order: check-in, invite, then the configured rows in table order.
void ActivityModel::InitActivityList() {
    activityList.clear();
    if (CommonUIConfig::CheckInUI) activityList.push_back(BuiltInRow(kCheckInId, kCheckIn));
    if (CommonUIConfig::InviteUI) activityList.push_back(BuiltInRow(kInviteId, kInvite));
    std::ranges::copy(ShareConfigVOModel::Instance().GetList(), std::back_inserter(activityList));
}

void ActivityModel::UpdataActivityContent() {
    std::string* text = activityContentDic.Find(kCheckIn);
    // With check-in switched off there is no entry, and the null test keeps it that way.
    if (text && CommonGlobal::Instance().GiftSwitch()) *text = "Daily Check in Activity To Win $1 Cash";
}

void ActivityItemGCtrl::AddListener() { ui->btn_letGo->onClick.Add(Bind(this, &ActivityItemGCtrl::OnLetGoEvent)); }

void ActivityItemGCtrl::OnFreshView() {
    const std::string& jump = mData.As<ShareConfigVO>().jump;
    const std::string* introduction = GetModel<ActivityModel>().activityContentDic.Find(jump);
    // A jump without an introduction is shown as its own text.
    ui->text_acitivityIntroduce->SetText(introduction ? *introduction : jump);
    ui->gld_activityIcon->SetUrl(CommonLoadMgr::Instance().LoadGameUIUrl("icon_" + platform::ToLower(jump)));
    // Enabling here clears a disabled state that an earlier check-in row may have left on the
    // button.
    if (jump != kCheckIn) return ui->btn_letGo->SetEnabled(true);

    // With 30 days in all and 12 done, the text is In 18 Days; at 0 the button is disabled.
    const int daysLeft = CheckInGlobal::Instance().GetCheckInAllDays() - CheckInGlobal::Instance().GetCheckInDays();
    ui->text_downTime->SetText(Format("In {0} Days", daysLeft));
    ui->btn_letGo->SetEnabled(daysLeft > 0);
}

void ActivityItemGCtrl::OnLetGoEvent() {
    const auto& row = mData.As<ShareConfigVO>();
    if (row.jump == kCheckIn) return uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenCheckInUI);
    if (row.jump == kInvite) return uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenInviteUI);
    // The link comes from the row; kNetworks only decides whether it may open. Another jump does
    // nothing.
    if (std::ranges::count(kNetworks, row.jump, &Network::jump) > 0) platform::Application::OpenUrl(row.androidLink);
}

void ActivityUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "CS606_sprintActivity",
            .assetName = "com_sprintActivity",
            .layerType = UILayerType::Top,
            .isNeedUIMask = true};
}

void ActivityUI::OnOpen(const Payload& /*args*/) { mActivitytems.Show(GetModel<ActivityModel>().activityList); }

void ActivityUIReailze::OnBind() {
    mActivitytems.Attach(*ui->list_activity);
    ui->btn_close->onClick.Add(Bind(this, &BaseUI::CtrlCloseUI));
}

ActivityUICtrl::ActivityUICtrl()
    : ScreenCtrl(UICtrlMsg::ActivityUI_Open, UICtrlMsg::ActivityUI_Close, CommonUIConfig::ActivityUI) {}

void ActivityUICtrl::AddListener() {
    // Bound to the model, so the text is updated even while the screen is closed.
    Listen(ctrlDispatcher, CtrlMsg::Info_Updated,
           Bind(&GetModel<ActivityModel>(), &ActivityModel::UpdataActivityContent));
}

}  // namespace tarvok
