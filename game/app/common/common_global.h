// The hub that every feature asks for player-wide facts and shared flows. The numbers themselves live in the login
// answer, the player's information and the preferences; a read before those have arrived throws.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton/singleton.h"
#include "game/lobby/reward/reward_requests.h"
#include "game/protocol/records/login_answer.h"

namespace banyox {
struct BaseVO;
}
namespace platform::ui {
class Loader;
}

namespace tarvok {

class InfoModel;
class LoginModel;
class PreferencesMgr;
struct rewardsMaxVO;

class CommonGlobal final : public Singleton<CommonGlobal> {
public:
    // The congratulation's picture and text for diamonds.
    static constexpr const char* kDiamondsPicture = "congratulation_diamond";
    static constexpr const char* kDiamondsText = "You've got {0} Diamonds";

    // Once the preferences have arrived, and before anything else here.
    void Init();

    S2C_info_data& InfoData() const;
    Personal& UserPersonal() const { return *InfoData().personal; }
    S2C_reg_login_data& LoginData() const;
    Conf& ConfData() const { return *LoginData().conf; }

    // Currency.
    double CreaditExchangeRate() const { return LoginData().gifts_credit_exchange_rate; }  // Diamonds a dollar.
    double UseRate() const;  // Local units a dollar; 1 without a local currency.
    std::string Symol() const;
    const std::optional<std::string>& Country() const { return ConfData().redeem_cash->country; }

    // Balances.
    double Cash() const;  // In the local currency.
    std::string CashString() const { return ToText(Cash(), "f2"); }
    double Diamonds() const;
    std::string DiamondsString() const { return ToText(Diamonds()); }
    double Coins() const;
    std::string CoinsString() const;
    std::string GPCardString() const;

    // Redeeming.
    bool GiftSwitch() const;
    int GiftSwitchInt() const { return InfoData().basic->gifts_switch ? 1 : 0; }
    bool CanRedeemCash() const { return Diamonds() >= CreaditExchangeRate(); }
    int RedeemUSD() const;  // The dollars that a conversion offers: 1, 50 or 100.
    double RedeemCashNumber() const { return RedeemUSD() * UseRate(); }
    double RedeemCashConsumeDiamonds() const { return CreaditExchangeRate() * RedeemUSD(); }
    // The row that caps all cash for a player of this age; null when the table lacks it.
    std::shared_ptr<const rewardsMaxVO> TotalRewardsMaxVo() const;

    // The player.
    int GetDayPassedSinceFirstLogin() const { return LoginData().login_days; }
    std::string GetUserName() const;
    bool LoginFacebookOrGoogleStatus() const;
    bool BindMobileStatus() const { return !UserPersonal().mobile.value_or("").empty(); }
    void BindingMobile() const;
    bool IsVip() const;
    bool CanShowOffline() const;

    // Heads. A loader shows the default head until the picture last asked for has arrived.
    std::string GetDefaultHead() const;
    void GetUserHead(platform::ui::Loader& head) { GetPlayerHead(head, UserPersonal().icon.value_or("")); }
    void GetPlayerHead(platform::ui::Loader& head, const std::string& url);

    // Switches; `value` is 0 or 1.
    void SetMusicStatus(int value) const;
    void SetSoundStatus(int value) const;
    bool Vibration() const;
    void SetVibration(bool isOn) const;

    // Ask the server for a change, naming the table cell that justifies it; the balance moves when the server answers.
    // A spend that the balance does not cover shows a tip and gives false. The callback runs either way.
    bool RaiseDiamondForAlone(int diamond, const BaseVO& vo, std::string_view fileName,
                              const Action& callback = {}) const;
    bool RaiseUSDForAlone(float moneys, const BaseVO& vo, std::string_view fileName, const BaseVO& limitVo,
                          std::string_view limitFieldName, const Action& callback = {}) const;

    // Shared flows. With its screen switched off, each runs its callback at once.
    void ShowRewardAni(RewardType type, double oldRewardNumber, double newRewardNumber, Action callback = {}) const;
    void ShowRewardAni(RewardTrasitionInfo info) const;
    // A callback must close the popup; without one it closes by itself.
    void ShowCongratulateView(std::string url, int rewardNumber, std::string rewardContent, Action callback = {}) const;
    void ShowInterstitialCongratulateView(std::string url, int rewardNumber, std::string rewardContent,
                                          Action callback = {}) const;
    // The popup, the flying diamonds, then the grant. `vo` must outlive the flow, as a table's rows do.
    void CongratulationToRewardAniFlow(int diamond, const BaseVO& vo, std::string fileName, Action callback = {}) const;
    // Whether one was shown; if not, the callback hears false at once.
    bool ShowInterstitialAd(int type = 0, const Callback<bool>& callback = {}) const;
    void ShowTips(std::string_view content) const;

    // A line for the ticker: on this device only, or for every player.
    void DispatchLocalBroadcast(std::string msg) const;
    void SendBroadcastToSever(std::string msg) const;

private:
    struct AwaitedHead {
        Handle<platform::ui::Loader> loader;
        std::string url;
    };

    Handle<PreferencesMgr> preferencesMgr;
    Handle<InfoModel> infoModel;
    Handle<LoginModel> loginModel;
    std::vector<AwaitedHead> awaitedHeads_;
};

}  // namespace tarvok
