// The rule book of the seasonal activity: what may still be granted, which missions are fulfilled, and the run of
// login days. It caches nothing: the coin balance is in the player's information, the counters in the preferences.
#pragma once

#include <string_view>

#include "framework/core/module/base_model.h"
#include "framework/foundation/time/date_time.h"

namespace tarvok {

struct PayPalActivityVO;
struct PayPalMissionVO;

// The values of a mission row's `MissionType`.
enum class PayPalMissionType {
    ContinuingLoginDays = 1,
    Candy,
    LevelScore,
    OpenChests,
    ThrowKnives,
    Rebirths,
    AccumulatedLoginDays,
    OtherCard,  // The target is the id of a card that must have been exchanged.
    ShopDiamonds,
};

class PayPalActivityModel final : public BaseModel {
public:
    // The coin's name in every server message of the activity.
    static constexpr std::string_view SpecCoinName = "PP_XMAS";
    static constexpr std::string_view dateFormat = "yyyyMMdd";

    // The coin balance in dollars; 0 while the server has named none.
    float PayPalCard() const;
    void SetPayPalCard(float value);

    bool CanAddCandy() const;
    bool CanAddPayPalCard() const;

    bool IsPayPalActivityExchanged(const PayPalActivityVO& activityConfig) const;
    bool IsMissionAchieved(const PayPalMissionVO& missionConfig, const PayPalActivityVO& activityConfig) const;

    struct Progress {
        int current;
        int target;
    };
    // A mission that asks for another card is 0 or 1 of 1; one of an unknown type stays at 0.
    Progress GetMissionProgress(const PayPalMissionVO& missionConfig, const PayPalActivityVO& activityConfig) const;
    // The days of the current run that are not before the card's opening.
    int GetContinueLoginDays(const PayPalActivityVO& activityConfig) const;

    // An empty text is 1 January 2020; a malformed one throws.
    static DateTime GetDateTimeFromString(std::string_view dateStr);

private:
    void AddListener() override;

    void OnNewDay();
    void OnEnterGame() { PatchOldUserContinueLoginDay(); }
    void PatchOldUserContinueLoginDay();
};

}  // namespace tarvok
