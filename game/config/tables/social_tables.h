// The tables of the check-in, the activity list and the game's texts.
#pragma once

#include "game/config/config_table.h"

namespace tarvok {

// Row n is day n of a run.
struct CheckInVO final : ConfigRow<CheckInVO> {
    static constexpr TableInfo kTable{"CheckIn", "Q_签到数值表_A.xlsx"};

    int reward = 0;        // Diamonds.
    int interstitial = 0;  // 1 when the day comes with an interstitial.
    int video = 0;         // 1 when the day needs a video.
};
BOOST_DESCRIBE_STRUCT(CheckInVO, (BaseVO), (reward, interstitial, video))
class CheckInVOModel final : public ConfigTable<CheckInVOModel, CheckInVO> {};

struct ShareConfigVO final : ConfigRow<ShareConfigVO> {
    static constexpr TableInfo kTable{"ShareConfig", "S_社媒入口_C.xlsx"};

    std::string jump;  // Names the activity.
    std::string androidLink;
    std::string iosLink;
};
BOOST_DESCRIBE_STRUCT(ShareConfigVO, (BaseVO), (jump, androidLink, iosLink))
class ShareConfigVOModel final : public ConfigTable<ShareConfigVOModel, ShareConfigVO> {};

// Found by key.
struct LanguageVO final : ConfigRow<LanguageVO> {
    static constexpr TableInfo kTable{"Language", "Y_语言表_A.xlsx", true};

    std::string en;
};
BOOST_DESCRIBE_STRUCT(LanguageVO, (BaseVO), (en))
class LanguageVOModel final : public ConfigTable<LanguageVOModel, LanguageVO> {};

}  // namespace tarvok
