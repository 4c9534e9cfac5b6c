// The two tables of single values. The game reads those by name, through common_vo_static.h.
#pragma once

#include "game/config/config_table.h"

namespace tarvok {

// The row's id decides which field it fills, not staticKey: row 1 sets adCountDown, row 2
// continueCountDown. Renumbering rows therefore shifts values between fields.
struct CommonVO final : ConfigRow<CommonVO> {
    static constexpr TableInfo kTable{"Common", "T_通用表_A.xlsx"};

    std::string staticKey;
    std::string staticType;
    // Kept as JSON because rows hold numbers, texts or lists; the type of the receiving field
    // decides how it is read, and null throws.
    Json staticValue;
};
BOOST_DESCRIBE_STRUCT(CommonVO, (BaseVO), (staticKey, staticType, staticValue))
class CommonVOModel final : public ConfigTable<CommonVOModel, CommonVO> {
    void InitVOStatic() override;
};

struct AppCommonVO final : ConfigRow<AppCommonVO> {
    static constexpr TableInfo kTable{"AppCommon", "T_应用通用表_A.xlsx"};

    std::string staticKey;
    Json staticValue;
};
BOOST_DESCRIBE_STRUCT(AppCommonVO, (BaseVO), (staticKey, staticValue))
class AppCommonVOModel final : public ConfigTable<AppCommonVOModel, AppCommonVO> {
    void InitVOStatic() override;
};

}  // namespace tarvok
