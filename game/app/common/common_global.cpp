/*
 * Answers questions about the player by reading the models and the preferences at each call, so no
 * balance is copied here. `Init` fetches the handles on which most methods rely. Changes of
 * balance go through the two `Raise` methods, which test coverage before they pass the change on
 * to the preferences. Popups, animations, tips and broadcast lines leave as dispatcher messages
 * that carry their data, and the longer flows chain these steps through callbacks.
 */
#include "game/app/common/common_global.h"

#include <algorithm>

#include "framework/core/log/log_util.h"
#include "framework/core/module/module_mgr.h"
#include "framework/foundation/numbers/unit_convert_util.h"
#include "framework/foundation/storage/prefs_util.h"
#include "framework/foundation/time/date_time_mgr.h"
#include "framework/net/channel/channel.h"
#include "framework/resources/media/audio_mgr.h"
#include "framework/resources/media/vibration_helper.h"
#include "game/app/common/common_const.h"
#include "game/app/common/common_ui_config.h"
#include "game/app/common/download_util.h"
#include "game/app/common/ui_helpers.h"
#include "game/app/info/info_model.h"
#include "game/app/login/login_model.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/cash/gp_card/gp_card_exchange_model.h"
#include "game/config/tables/reward_tables.h"
#include "game/protocol/social_messages.h"
#include "game/services/channel/channel_mgr.h"
#include "game/services/preferences/preferences_mgr.h"
#include "platform/ui/stage.h"
#include "platform/ui/widgets/image.h"

namespace tarvok {
namespace {

constexpr int kOfflineSeconds = 300;

int64_t ServerNow() { return DateTimeMgr::Instance().GetServerCurrTimestamp(); }
void CloseCongratulation() { UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CongratulationUI_Close); }

}  // namespace

void CommonGlobal::Init() {
    preferencesMgr = PreferencesMgr::Instance();
    infoModel = GetModel<InfoModel>();
    loginModel = GetModel<LoginModel>();
    SetVibration(PrefsUtil::ReadBool(VibrationHelper::kPreferenceKey));
}

// This and `LoginData` return references into the models, not copies, so a caller's write changes
// what all other readers see.
S2C_info_data& CommonGlobal::InfoData() const { return infoModel->infoData; }
S2C_reg_login_data& CommonGlobal::LoginData() const { return *loginModel->loginData; }

double CommonGlobal::UseRate() const {
    const RedeemCash& money = *ConfData().redeem_cash;
    return money.currency.empty() ? 1 : money.USD_rate;
}

std::string CommonGlobal::Symol() const {
    const std::string& currency = ConfData().redeem_cash->currency;
    return currency.empty() ? "$" : currency;
}

double CommonGlobal::Cash() const { return InfoData().basic->USD * ConfData().redeem_cash->USD_rate; }
double CommonGlobal::Diamonds() const { return preferencesMgr->credit; }
double CommonGlobal::Coins() const { return preferencesMgr->Coin(); }

std::string CommonGlobal::GPCardString() const {
    return Format("$ {0:F2}", GetModel<GPCardExchangeModel>().TotalGooglePlayCard());
}

std::string CommonGlobal::CoinsString() const { return UnitConvertUtil::ConvertFloatUnitStr(Coins(), 2); }
// Testing the handle first makes a call before `Init` give false.
bool CommonGlobal::GiftSwitch() const { return infoModel && InfoData().basic->gifts_switch; }

// Takes the largest offer that the balance covers. At 1000 diamonds a dollar, 60000 diamonds are
// worth 60, which misses 100 and gives 50. The result is 1 even when the balance is worth less
// than a dollar, so `CanRedeemCash` has to be asked separately.
int CommonGlobal::RedeemUSD() const {
    const double affordable = Diamonds() / CreaditExchangeRate();
    for (const int offer : {100, 50}) {
        if (affordable >= offer) return offer;
    }
    return 1;
}

std::shared_ptr<const rewardsMaxVO> CommonGlobal::TotalRewardsMaxVo() const {
    const rewardsMaxVOModel& table = rewardsMaxVOModel::Instance();
    // The day is capped at the table's size, so older players stay at the last number: on day 40
    // with 30 rows, the lookup uses 30.
    return table.GetVO(std::min(GetDayPassedSinceFirstLogin(), table.GetCount()));
}

std::string CommonGlobal::GetUserName() const {
    // A missing nick and an empty one are treated alike; both fall back to the invite code.
    const std::string nick = UserPersonal().nick.value_or("");
    return nick.empty() ? LoginData().invite_code : nick;
}

bool CommonGlobal::LoginFacebookOrGoogleStatus() const {
    const bool isSignedIn = Channel::Current().firebaseIsLogin();
    LogUtil::LogFormat("登陆公共平台状态  + {0}", isSignedIn);
    return isSignedIn;
}

void CommonGlobal::BindingMobile() const {
    if (!BindMobileStatus()) Channel::Current().accountKitTokenCheck("");
}

// Looks only at the first item with this id. It still counts in the very second in which it
// expires, and an absent item means no VIP.
bool CommonGlobal::IsVip() const {
    const std::vector<IAP_Item>& items = InfoData().basic->IAP_items;
    const auto vip = std::ranges::find(items, "vip", &IAP_Item::id);
    return vip != items.end() && vip->expire_time >= ServerNow();
}

// A time of 0 means that no leaving was recorded, and missing preferences are treated the same.
// The wait must be exceeded: 300 seconds away gives false, 301 gives true.
bool CommonGlobal::CanShowOffline() const {
    const int leftAt = preferencesMgr ? preferencesMgr->Offline_timestamp() : 0;
    return leftAt > 0 && ServerNow() - leftAt > kOfflineSeconds;
}

std::string CommonGlobal::GetDefaultHead() const {
    return CommonLoadMgr::Instance().LoadGameUIUrl(CommonConst::defaultHead);
}

// A list hands one loader to one person after another, so a late picture goes only to loaders that still want it.
void CommonGlobal::GetPlayerHead(platform::ui::Loader& head, const std::string& url) {
    // Drops loaders that are gone and this loader's earlier wish, so that an older picture
    // arriving late can't replace the newer one. This also has to happen for an empty url, which
    // is why it precedes the return.
    std::erase_if(awaitedHeads_, [&](const AwaitedHead& each) { return !each.loader || each.loader == &head; });
    head.SetUrl(GetDefaultHead());
    if (url.empty()) return;

    // Entered before the download is asked for, so the callback finds the entry even if it runs at
    // once.
    awaitedHeads_.push_back({head, url});
    const auto show = [this, url](const DownloadUtil::SpritePtr& sprite) {
        // Matching is by url, so one arrival serves every loader that waits for the same picture.
        // All of those entries are then removed, and a second arrival of that url finds nothing to
        // do.
        for (const AwaitedHead& each : awaitedHeads_) {
            if (each.url == url && each.loader && !each.loader->IsDisposed()) each.loader->SetSprite(sprite);
        }
        std::erase_if(awaitedHeads_, [&](const AwaitedHead& each) { return each.url == url; });
    };
    DownloadUtil::Instance().DownloadImage(url, Bind(this, show), true);
}

// The value serves as both switch and volume: 0 turns the music off at volume 0, 1 turns it on at
// full volume.
void CommonGlobal::SetMusicStatus(int value) const {
    AudioMgr::Instance().SetIsOpenBGM(value != 0);
    AudioMgr::Instance().SetBgmVolume(static_cast<float>(value));
}

void CommonGlobal::SetSoundStatus(int value) const {
    AudioMgr::Instance().SetIsOpenEffect(value != 0);
    platform::ui::Stage::Instance().soundVolume = static_cast<float>(value);
}

bool CommonGlobal::Vibration() const { return VibrationHelper::IsOpenVibration(); }
void CommonGlobal::SetVibration(bool isOn) const { VibrationHelper::SetIsOpenVibration(isOn); }

bool CommonGlobal::RaiseDiamondForAlone(int diamond, const BaseVO& vo, std::string_view fileName,
                                        const Action& callback) const {
    // A negative amount is a spend, and it may empty the balance: with 30 diamonds, -30 is covered
    // and -31 is not.
    const bool isCovered = diamond > 0 || Diamonds() + diamond >= 0;
    if (isCovered) {
        preferencesMgr->SaveCredit(diamond, vo, fileName);
    } else {
        ShowTips("No Enough Diamonds!");
    }
    callback();
    return isCovered;
}

bool CommonGlobal::RaiseUSDForAlone(float moneys, const BaseVO& vo, std::string_view fileName, const BaseVO& limitVo,
                                    std::string_view limitFieldName, const Action& callback) const {
    const bool isCovered = moneys > 0 || preferencesMgr->USD > -moneys;
    // Only a gain passes the row and column of the overall cash cap; a spend is saved without
    // them. The temporary pointer from `TotalRewardsMaxVo` lives until the call ends, so its raw
    // pointer is valid for that long, and it may be null.
    if (moneys > 0) {
        preferencesMgr->SaveUSD(moneys, vo, fileName, limitVo, limitFieldName, TotalRewardsMaxVo().get(),
                                "allCashRewardsMax");
    } else if (isCovered) {
        preferencesMgr->SaveUSD(moneys, vo, fileName, limitVo, limitFieldName);
    } else {
        ShowTips("No Enough Moneys!");
    }
    callback();
    return isCovered;
}

void CommonGlobal::ShowRewardAni(RewardType type, double oldRewardNumber, double newRewardNumber,
                                 Action callback) const {
    ShowRewardAni({.RewardType = type,
                   .lastValue = oldRewardNumber,
                   .newValue = newRewardNumber,
                   .callback = std::move(callback)});
}

void CommonGlobal::ShowRewardAni(RewardTrasitionInfo info) const {
    if (!CommonUIConfig::RewardAniUI) return info.callback();
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::C_OpenRewardTrasitionUI, Payload::Share(std::move(info)));
}

void CommonGlobal::ShowCongratulateView(std::string url, int rewardNumber, std::string rewardContent,
                                        Action callback) const {
    if (!CommonUIConfig::CongratulationUI) return callback();
    CommonCongratulateData data{std::move(url), rewardNumber, std::move(rewardContent),
                                callback ? callback : Action(Bind(&CloseCongratulation))};
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CongratulationUI_Open, Payload::Share(std::move(data)));
}

void CommonGlobal::ShowInterstitialCongratulateView(std::string url, int rewardNumber, std::string rewardContent,
                                                    Action callback) const {
    // Asked for before the popup opens, so the ad can load while the player looks at it.
    ChannelMgr::Instance().preClosePanelLoadInterstitialAd();
    const auto finish = [this, callback] {
        // The outcome is ignored: the callback or the closing follows whether or not an ad was
        // shown.
        ShowInterstitialAd();
        callback ? callback() : CloseCongratulation();
    };
    ShowCongratulateView(std::move(url), rewardNumber, std::move(rewardContent), Bind(this, finish));
}

// Chains the steps through callbacks: the popup's button runs `fly`, and the end of the animation
// runs `grant`. If either screen is switched off, its step runs the next one at once, so the grant
// is still reached.
void CommonGlobal::CongratulationToRewardAniFlow(int diamond, const BaseVO& vo, std::string fileName,
                                                 Action callback) const {
    // The file name is captured as a string of its own because `RaiseDiamondForAlone` takes only a
    // view; `vo` is captured by reference.
    const Action grant = Bind(this, [this, diamond, &vo, fileName, callback] {
        CloseCongratulation();
        callback();
        RaiseDiamondForAlone(diamond, vo, fileName);
        // Sent last, so the grant has been requested before the next game is announced.
        CtrlDispatcher::Instance().Dispatch(CtrlMsg::NextGameStartProcess);
    });
    // The popup stays up while the diamonds fly, and a second touch on its button must not grant them again.
    const auto fly = [this, diamond, grant, hasFlown = false]() mutable {
        // The balance is read before the grant, so with 200 diamonds and a reward of 50 the
        // animation runs from 200 to 250. `std::exchange` gives false on the first touch and true
        // on later ones.
        if (!std::exchange(hasFlown, true)) ShowRewardAni(RewardType::diamond, Diamonds(), Diamonds() + diamond, grant);
    };
    ShowCongratulateView(kDiamondsPicture, diamond, kDiamondsText, Bind(this, fly));
}

bool CommonGlobal::ShowInterstitialAd(int /*type*/, const Callback<bool>& callback) const {
    ChannelMgr& channel = ChannelMgr::Instance();
    // A VIP never gets the ad; for others it must be both allowed and loaded.
    if (IsVip() || !channel.CanShowInterstitial() || !channel.isPreLoadIntersititialAd()) {
        callback(false);
        return false;
    }
    LogUtil::Log("播放插屏广告");
    // From here the callback belongs to the channel, so it isn't called here as well.
    channel.ShowClosePanelInterstitialAd(callback);
    return true;
}

void CommonGlobal::ShowTips(std::string_view content) const {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::C_OpenTipsUI, content);
}

void CommonGlobal::DispatchLocalBroadcast(std::string msg) const {
    // Built as the type of a server message, though it goes only to the local dispatcher.
    S2C_broadcast_data line;
    line.msg.emplace({.def = std::move(msg)});
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::AddBroadcast, Payload::Share(std::move(line)));
}

void CommonGlobal::SendBroadcastToSever(std::string msg) const {
    C2S_broadcast request;
    request.Data().msg.emplace({.def = std::move(msg)});
    request.Send();
}

}  // namespace tarvok
