// The Google Play card balance, and whether a level may offer the next card. All of it is kept in the preferences.
#pragma once

#include "framework/core/module/base_model.h"

namespace tarvok {

// The payload of UICtrlMsg::GPCardCongratulationUI_Open. As it is made, it asks for the next level card.
struct GPCardCongratulationInfo {
    bool AddGPCardFromOtherModule = false;  // The value is the one below, and no limit applies.
    float AddGPCardValue = 0;
    Action closeUICallBack;
    Action adClickCallBack;
    Action successAddGPCardCallBack;
};

class GPCardExchangeModel final : public BaseModel {
public:
    // The next "GPCard" row that a level grants, from 1.
    int GooglePlayCardID() const;
    void SetGooglePlayCardID(int value);
    // The balance in dollars.
    float TotalGooglePlayCard() const;
    void SetTotalGooglePlayCard(float value);
    // Level cards granted today.
    int TodayAddGPCardCount() const;
    void SetTodayAddGPCardCount(int value);

    bool CanAddGooglePlayCard() const;
    bool IsGooglePlayCardVisable() const;

    // A level card: it also moves on to the next row, and counts for the day.
    void AddGooglePlayCard(float value);
    void AddGooglePlayCardFromOtherModule(float value) { SetTotalGooglePlayCard(TotalGooglePlayCard() + value); }

private:
    void AddListener() override;
    void OnNewDay() { SetTodayAddGPCardCount(0); }
};

}  // namespace tarvok
