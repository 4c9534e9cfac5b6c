/*
 * Computes what invitations are worth, in cash or diamonds, from the login answer and the player's
 * information. The gift switch is read at each step, so rate, count and text follow the same mode.
 * Init must come first, as it fetches both models.
 */
#include "game/social/invite/invited_wake_up_global.h"

#include "framework/core/module/module_mgr.h"
#include "game/app/common/common_global.h"
#include "game/app/info/info_model.h"
#include "game/app/login/login_model.h"
#include "game/config/common_vo_static.h"

namespace tarvok {
namespace {

bool PaysCash() { return CommonGlobal::Instance().GiftSwitch(); }

}  // namespace

void InvitedWakeUpGlobal::Init() {
    infoModel_ = GetModel<InfoModel>();
    loginModel_ = GetModel<LoginModel>();
}

const Nullable<Conf>& InvitedWakeUpGlobal::ConfData() const { return loginModel_->loginData->conf; }
const Nullable<Personal>& InvitedWakeUpGlobal::PersonalData() const { return infoModel_->infoData.personal; }
const Nullable<InviteWakeup>& InvitedWakeUpGlobal::InviteWakeUpData() const { return infoModel_->wakeup(); }
const std::string& InvitedWakeUpGlobal::InvitedCode() const { return loginModel_->loginData->invite_code; }

double InvitedWakeUpGlobal::InvitedObtain() const {
    // In cash, a USD reward of 0.5 at a rate of 20 gives 10 in the player's currency.
    return PaysCash() ? ConfData()->redeem_cash->USD_rate * ConfData()->invite->USD : AppCommonVOStatic::InviteReward;
}

double InvitedWakeUpGlobal::InviteTotalObtain() const {
    // The two modes count friends from different records: the invite record for cash, the wake-up
    // summary for diamonds.
    return InvitedObtain() * (PaysCash() ? infoModel_->invite()->count : Summary());
}

std::string InvitedWakeUpGlobal::AmountText(double amount) const {
    return PaysCash() ? ConfData()->redeem_cash->currency + ToText(amount, "f2") : ToText(amount);
}

}  // namespace tarvok
