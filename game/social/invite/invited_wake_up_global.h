// The player's invite code and what invitations have brought, read afresh from the login answer and the player's
// information at every call. With the gift switch on a friend brings cash; with it off, diamonds.
#pragma once

#include <string>

#include "framework/core/singleton/singleton.h"
#include "game/protocol/records/login_answer.h"

namespace tarvok {

class InfoModel;
class LoginModel;

class InvitedWakeUpGlobal final : public Singleton<InvitedWakeUpGlobal> {
public:
    void Init();

    const Nullable<Conf>& ConfData() const;
    const Nullable<Personal>& PersonalData() const;
    const Nullable<InviteWakeup>& InviteWakeUpData() const;

    const std::string& InvitedCode() const;
    std::string InvitedLink() const { return ConfData() ? ConfData()->share_links->more + InvitedCode() : ""; }
    // Whether the player has entered someone's code, and the diamonds for doing so.
    bool Invited() const { return PersonalData() && PersonalData()->invited == 1; }
    double BeInviteReward() const { return ConfData()->invite ? ConfData()->invite->invited_credit : 0; }

    // What one friend brings, and all of them have brought.
    double InvitedObtain() const;
    double InviteTotalObtain() const;
    std::string InvitedObtainString() const { return AmountText(InvitedObtain()); }
    std::string InviteTotalObtainString() const { return AmountText(InviteTotalObtain()); }

    // Friends: all of them, and those who need waking.
    int Summary() const { return InviteWakeUpData()->summary->count; }
    int ActivedNumber() const { return Summary() - InviteWakeUpData()->summary->active; }
    // Commission in diamonds: received, and waiting.
    int SummaryTotal() const { return InviteWakeUpData()->summary->total; }
    int SummaryPending() const { return InviteWakeUpData()->summary->pending; }

private:
    std::string AmountText(double amount) const;

    Handle<InfoModel> infoModel_;
    Handle<LoginModel> loginModel_;
};

}  // namespace tarvok
