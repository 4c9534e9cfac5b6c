/*
 * Carries two streams to the server: changed preferences and requests to change a balance.
 * Preferences pass from autoDelaySaveList_ into pendingSave_, which a flush clears only once its
 * send has succeeded. Balance requests wait in their own queue, and USD and credit move only when
 * a server message brings the new value. The timer, a pause and disposal all run OnAutoDelaySave,
 * which serves both streams. InitPreferences has to come before the first save, because sending
 * reads the record.
 */
#include "game/services/preferences/preferences_mgr.h"

#include "framework/core/dispatch/preferences_dispatcher.h"
#include "framework/core/messages/app_msg.h"
#include "framework/core/module/module_mgr.h"
#include "framework/core/timer/timer_util.h"
#include "framework/foundation/config/base_vo.h"
#include "game/app/info/info_model.h"
#include "game/app/login/login_model.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/model_msg.h"
#include "game/protocol/player_messages.h"
#include "game/protocol/preferences_messages.h"
#include "game/services/statistics/fb_statistic_util.h"

namespace tarvok {
namespace {

// A row at index 3 of a table named Shop, with the field price, gives Shop_3_price.
std::string SourceOf(const BaseVO& vo, std::string_view fieldName) {
    return Format("{0}_{1}_{2}", vo.VOName(), vo.index, fieldName);
}

}  // namespace

void PreferencesMgr::Init() {
    BaseMgr::Init();
    ListenServer<S2C_info>(Bind(this, &PreferencesMgr::OnInfoResp));
    ListenServer<S2C_update_usd>(Bind(this, &PreferencesMgr::OnUSDUpdate));
    ListenServer<S2C_update_credit>(Bind(this, &PreferencesMgr::OnCreditUpdate));
    Listen(AppDispatcher::Instance(), AppMsg::App_Pause_True, Bind(this, &PreferencesMgr::ImmediatelySendSave));
    // Requests held back while they could not be sent are tried again right after a login, without
    // waiting for the timer.
    for (const MsgId login : {CtrlMsg::Login_Succeed, CtrlMsg::Login_ReloginSucceed}) {
        Listen(CtrlDispatcher::Instance(), login, Bind(this, &PreferencesMgr::SendBalanceRequests));
    }
}

void PreferencesMgr::StartUp() {
    BaseMgr::StartUp();
    autoDelaySaveTimer_ = TimerUtil::GlobalTimer().AddLoopTimer(PreferencesConst::AutoDelaySaveTimeInterval,
                                                                Bind(this, &PreferencesMgr::OnAutoDelaySave));
}

void PreferencesMgr::DisposeBefore() {
    BaseMgr::DisposeBefore();
    // The last flush: Dispose then stops the listeners and the timer that would trigger another.
    OnAutoDelaySave();
}

void PreferencesMgr::Dispose() {
    BaseMgr::Dispose();
    StopListening();
    // The member is cleared before the timer is disposed, so a second Dispose finds null and does
    // nothing.
    if (const auto timer = std::exchange(autoDelaySaveTimer_, nullptr)) timer->Dispose();
}

void PreferencesMgr::InitPreferences() {
    S2C_reg_login_data& login = *GetModel<LoginModel>().loginData;
    USD = login.basic->USD;
    credit = login.basic->credit;
    // A server that has stored nothing for the player yet may send no record.
    if (!login.preferences) login.preferences.emplace();
    preferences = login.preferences;
    // Sent last, because its listeners read and change the record that has just been put in place.
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::Preferences_Inited);
}

// A key may be queued more than once; the flush merges in order, so the latest value wins.
void PreferencesMgr::AddToAutoDelaySaveList(const char* key, Json value) {
    autoDelaySaveList_.push_back({key, std::move(value)});
}

// Replaces what is pending under the key. This alone does not make the next flush send: that takes
// a queued change or an earlier refusal.
void PreferencesMgr::Save(std::string_view key, Json value) { pendingSave_[key] = std::move(value); }

void PreferencesMgr::OnAutoDelaySave() {
    // Comes before the early return, so waiting balance requests are retried on every flush, even
    // with no preference to save.
    SendBalanceRequests();
    // After a refusal the payload is still pending, so it must go out again even if nothing new
    // was queued.
    if (autoDelaySaveList_.empty() && !wasSaveRefused_) return;
    // With keyCount queued as 3 and then 5, the payload ends up holding 5.
    for (QueuedValue& queued : autoDelaySaveList_) Save(queued.key, std::move(queued.value));
    autoDelaySaveList_.clear();
    wasSaveRefused_ = !SendSavePreferences();
    if (!wasSaveRefused_) ClearPreferencesDic();
}

// Leaves the payload in place and returns whether it was sent; clearing it is up to the caller.
bool PreferencesMgr::SendSavePreferences() {
    // Collections are changed in place, so they go out as they stand now.
    for (auto& [key, value] : pendingSave_.AsObject()) {
        // Replaces the null that SaveCollection queued. Optional texts such as date are refreshed
        // from the record in the same way, while plain numbers keep their queued value.
        if (std::optional<Json> contents = preferences->CollectionToJson(key)) value = std::move(*contents);
    }
    C2S_preferences request;
    // Copied rather than moved, since a refused payload has to be sent again.
    request.Data() = pendingSave_;
    return request.Send();
}

void PreferencesMgr::ClearPreferencesDic() {
    pendingSave_.AsObject().clear();
    wasSaveRefused_ = false;
}

// The whole record replaces the pending payload; it already contains what the setters queued, as
// they change the field first. A refusal is retried by the next flush.
bool PreferencesMgr::SaveAll() {
    pendingSave_ = preferences->ToJson();
    wasSaveRefused_ = !SendSavePreferences();
    return !wasSaveRefused_;
}

Json PreferencesMgr::GetConfigPos(const BaseVO& vo, std::string_view fieldName) {
    return Json::Array{vo.VOName(), vo.index, fieldName};
}

void PreferencesMgr::SaveCredit(int change, const BaseVO& vo, std::string_view fieldName) {
    const auto request = std::make_shared<C2S_update_credit>();
    request->Data() = {.change = change, .from = SourceOf(vo, fieldName), .conf_pos = GetConfigPos(vo, fieldName)};
    RequestBalanceChange(request);
    // Reported when the request is made, not when the server answers, and with change still
    // negative. The local request pointer keeps the data alive even if the queue has already sent
    // and dropped its own.
    if (change < 0) FBStatisticUtil::SpendCreditsEvent(FBMoneyType::Credit, request->Data().from, change);
}

// Names only the table, with no cell to justify the change, and reports no spending.
void PreferencesMgr::UnsafeSaveCredit(int change, const BaseVO& vo) {
    const auto request = std::make_shared<C2S_update_credit>();
    request->Data() = {.change = change, .from = std::string(vo.VOName())};
    RequestBalanceChange(request);
}

void PreferencesMgr::SaveUSD(float change, const BaseVO& vo, std::string_view fieldName, const BaseVO& limitVo,
                             std::string_view limitFieldName, const BaseVO* totalVo, std::string_view totalFieldName) {
    const auto request = std::make_shared<C2S_update_usd>();
    request->Data() = {.change = change,
                       .from = SourceOf(vo, fieldName),
                       .conf_pos = GetConfigPos(vo, fieldName),
                       .day_limit_conf_pos = GetConfigPos(limitVo, limitFieldName)};
    // Without totalVo the request names no total limit, and totalFieldName is ignored.
    if (totalVo) request->Data().total_limit_conf_pos = GetConfigPos(*totalVo, totalFieldName);
    RequestBalanceChange(request);
}

void PreferencesMgr::RequestBalanceChange(std::shared_ptr<const BaseC2SJsonProto> request) {
    // Queued even when it could be sent at once, so that it cannot overtake an older request.
    unsentBalanceRequests_.push_back(std::move(request));
    SendBalanceRequests();
}

void PreferencesMgr::SendBalanceRequests() {
    // A request leaves the queue only after its send succeeded, and the first failure stops the
    // loop. If A goes out and B fails, B and C stay in that order.
    while (!unsentBalanceRequests_.empty() && unsentBalanceRequests_.front()->Send())
        unsentBalanceRequests_.pop_front();
}

void PreferencesMgr::OnInfoResp(const S2C_info& message) {
    if (message.HasError() || !message.data || !message.data->basic || message.GetJson().empty()) return;
    // A balance that the answer left out reads as 0 in the record; only the text can tell.
    const Json received = Json::Parse(message.GetJson());
    const Json& basic = received["data"]["basic"];
    if (basic.Find("USD")) UpdateUSD(message.data->basic->USD);
    if (basic.Find("credit")) UpdateCredit(message.data->basic->credit);
}

void PreferencesMgr::OnUSDUpdate(const S2C_update_usd& message) {
    if (!message.HasError()) UpdateUSD(message.Data().usd);
}

void PreferencesMgr::OnCreditUpdate(const S2C_update_credit& message) {
    if (!message.HasError()) UpdateCredit(message.Data().credit);
}

void PreferencesMgr::UpdateUSD(double value) {
    USD = value;
    // The cash display reads it there.
    if (const Nullable<Basic>& basic = GetModel<InfoModel>().basic()) basic->USD = value;
    // Dispatched after both copies are set, so a listener sees the new balance in either place.
    ModelDispatcher::Instance().Dispatch(ModelMsg::Database_UpdateUSD);
}

void PreferencesMgr::UpdateCredit(int value) {
    credit = value;
    ModelDispatcher::Instance().Dispatch(ModelMsg::Database_UpdateCredit);
}

}  // namespace tarvok
