#include "game/config/common_vo_static.h"

#include <cmath>

#include "framework/foundation/storage/serialize_util.h"
#include "framework/foundation/text/string_extend.h"
#include "game/config/tables/common_tables.h"

namespace tarvok {
namespace {

void ReadValue(const std::string& text, int& field) { field = StringExtend::ToInt(text); }
void ReadValue(const std::string& text, float& field) { field = StringExtend::ToFloat(text); }
void ReadValue(const std::string& text, std::string& field) { field = text; }
template <class T>
void ReadValue(const std::string& text, std::vector<T>& field) {
    field = SerializeUtil::ToObject<std::vector<T>>(text);
}

// A text without its quotes, a number as its digits (a whole one without a point, so that 4.0 reads as the int 4), and
// anything else as its JSON.
std::string TextForm(const Json& value) {
    if (value.IsText()) return value.AsText();
    if (value.IsNumber() && !value.IsInt()) {
        const double number = value.AsDouble();
        constexpr double kIntLimit = 0x1p31;
        if (number == std::trunc(number) && std::abs(number) < kIntLimit) return ToText(static_cast<int32_t>(number));
    }
    return value.Dump();
}

// Through its text form, so that a sheet may hold 1.5 or "1.5" alike.
template <class Model, class Field>
void ReadRow(int id, Field& field) {
    const Json value = Model::Instance().RequireVO(id)->staticValue;
    try {
        if (value.IsNull()) value.ThrowMisfit("a value");
        ReadValue(TextForm(value), field);
    } catch (const platform::JsonError& error) {
        throw Error(Format("Row {0} of the table {1} is malformed: {2}", id, Model::Instance().VOName(), error.what()));
    }
}

// The first field comes from row 1, the second from row 2, and so on.
template <class Model>
void ReadRows(auto&... fields) {
    int id = 0;
    (ReadRow<Model>(++id, fields), ...);
}

}  // namespace

void CommonVOStatic::InitField() {
    ReadRows<CommonVOModel>(adCountDown, continueCountDown, adGetKey, continueNum, BeInvitedReward, InviteReward,
                            InvitedManLevel, skinCost, keyMaxNumDaiy, flipKnifeScore, keyMax, multipleSucMax,
                            defeatedAdClick, adTime, adRewardsRange, normalLevelCountAfter100Level,
                            cashLevelRateAfter100Level, diamondLevelRateAfter100Level, adRewardsMax, rateUsLevel,
                            noThanksUiClick, cashSpinMax, gpCardtimes, paypalCradRewardOnceKnife, passLevelCandyRewards,
                            paypalCardMax, CandyMax, CandyMaxDaily, AwardXmasKnifeID, BackgroundChangeGap,
                            SpinBoardChangeGap, ChooseKnifeAdMax);
}

void AppCommonVOStatic::InitField() {
    ReadRows<AppCommonVOModel>(InviteReward, ShareContentWhiteList, ShareContentBlackList, ShareContentPayPalTrial,
                               gpCardRewardDailyMaxCount, gpCardTips, gpCardExchangeTip);
}

void CommonVOModel::InitVOStatic() { CommonVOStatic::InitField(); }
void AppCommonVOModel::InitVOStatic() { AppCommonVOStatic::InitField(); }

}  // namespace tarvok
