/*
 * Merges server answers into `InfoModel` and tells the rest of the game. The login answer and
 * `S2C_info` both pass through `Merge`, which replaces only the sections that arrived;
 * `MergeBasic` goes down to single fields. Each answer is read twice, as a typed record for the
 * values and as raw JSON to see which fields were really sent.
 */
#include "game/app/info/info_ctrl.h"

#include "framework/core/module/module_mgr.h"
#include "framework/net/channel/channel.h"
#include "game/app/info/info_model.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/protocol/login_messages.h"
#include "game/protocol/player_messages.h"
#include "game/protocol/social_messages.h"

namespace tarvok {
namespace {

// An absent section keeps what the model had. A present one replaces the old section whole,
// without merging its fields.
template <class Section>
void TakeIfPresent(Section& kept, const Section& received) {
    if (received) kept = received;
}

// A message without text gives an empty `Json`, in which the later lookups find no fields.
Json RawData(const BaseS2CJsonProto& message) {
    return message.GetJson().empty() ? Json() : Json::Parse(message.GetJson()).Get("data");
}

}  // namespace

InfoCtrl& InfoCtrl::Instance() { return GetCtrl<InfoCtrl>(); }

// `InfoModel` has to be registered before this runs; the handle is used unchecked from here on.
void InfoCtrl::OnInit() { model = GetModel<InfoModel>(); }

void InfoCtrl::AddServerListener() {
    ListenServer<S2C_info>(Bind(this, &InfoCtrl::OnS2C_info), Tier::Priority);
    ListenServer<S2C_invited>(Bind(this, &InfoCtrl::OnS2C_invited), Tier::Priority);
}

void InfoCtrl::UpdateInfo(const S2C_reg_login& loginMsg) {
    const Nullable<S2C_info_data>& extra = loginMsg.Data().extra_fields;
    // Without `extra_fields` an empty record is merged, which changes no section but still
    // dispatches `Info_Updated`. The `false` keeps login from announcing an invite count.
    Merge(extra ? *extra : S2C_info_data(), RawData(loginMsg).Get("extra_fields"), false);
}

void InfoCtrl::SendFirebaseTokenToServer() {
    C2S_set_personal request;
    // Only the token is filled in here, unlike the requests of `ChannelMsg_CommonCtrl`, which
    // carry the whole personal record.
    request.Data().firebase_token = Channel::Current().getFirebaseToken();
    request.Send();
}

void InfoCtrl::OnS2C_info(const S2C_info& message) {
    if (!message.HasError()) Merge(message.Data(), RawData(message), true);
}

void InfoCtrl::OnS2C_invited(const S2C_invited& message) {
    if (message.HasError()) return;
    // Changes one field inside `personal`, so that section must already have arrived.
    model->infoData.personal->invited = message.Data().invited;
    ctrlDispatcher->Dispatch(CtrlMsg::Info_Updated);
}

void InfoCtrl::Merge(const S2C_info_data& received, const Json& raw, bool announcesInvites) {
    S2C_info_data& info = model->infoData;
    TakeIfPresent(info.invite, received.invite);
    if (received.invite && announcesInvites)
        ctrlDispatcher->Dispatch(CtrlMsg::Module_InviteCountChange, received.invite->count);
    TakeIfPresent(info.invite_wakeup, received.invite_wakeup);
    if (received.basic) MergeBasic(*received.basic, raw["basic"]);
    TakeIfPresent(info.gifts, received.gifts);
    TakeIfPresent(info.redeem_cashes, received.redeem_cashes);
    TakeIfPresent(info.personal, received.personal);
    TakeIfPresent(info.paypal_trial, received.paypal_trial);
    TakeIfPresent(info.rank_commision, received.rank_commision);
    if (received.rank_commision)
        ctrlDispatcher->Dispatch(CtrlMsg::Module_RankCommissionChange, Payload::Share(*received.rank_commision));
    TakeIfPresent(info.SPEC_COINs, received.SPEC_COINs);
    TakeIfPresent(info.SPEC_COIN_records, received.SPEC_COIN_records);
    // Comes last, when every received section is in the model, so a listener may read any of them.
    ctrlDispatcher->Dispatch(CtrlMsg::Info_Updated);
}

void InfoCtrl::MergeBasic(const Basic& received, const Json& raw) {
    // The first `basic` to arrive creates the section; later ones update it in place.
    Basic& basic = model->basic() ? *model->basic() : model->infoData.basic.emplace();
    TakeIfPresent(basic.daily_check_in, received.daily_check_in);
    // With 250 kept, an answer without "USD" leaves 250, while one with "USD": 0 sets it to 0. The
    // typed record alone would read 0 in both cases.
    if (raw.Find("USD")) basic.USD = received.USD;
    if (raw.Find("IDP")) basic.IDP = received.IDP;
    // `std::exchange` stores the new value and returns the old one for the comparison. Kept 0 and
    // received 1 stores 1 and dispatches; kept 1 and received 1 dispatches nothing.
    if (raw.Find("gifts_switch") && std::exchange(basic.gifts_switch, received.gifts_switch) != received.gifts_switch) {
        ctrlDispatcher->Dispatch(CtrlMsg::Module_GiftSwitchChange);
    }
}

}  // namespace tarvok
