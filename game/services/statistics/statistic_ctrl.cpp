/*
 * Listens for changes of the stored coin balance and passes the decreases on to FBStatisticUtil.
 */
#include "game/services/statistics/statistic_ctrl.h"

#include "game/services/preferences/preferences.h"
#include "game/services/statistics/fb_statistic_util.h"

namespace tarvok {

void StatisticCtrl::AddListener() {
    Listen(PreferencesDispatcher<double>::Instance(), PreferencesMsg::coin, Bind(this, &StatisticCtrl::OnCoinChange));
}

void StatisticCtrl::OnCoinChange(const ChangeValue<double>& change) {
    const double difference = change.newValue - change.oldValue;
    // The sign is kept: from 500 to 350 sends -150, while a rise sends nothing.
    if (difference < 0) FBStatisticUtil::SpendCreditsEvent(FBMoneyType::Coin, "Coin_Null", difference);
}

}  // namespace tarvok
