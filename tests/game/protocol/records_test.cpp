/*
 * Reads records from Json text and writes them back, to pin down what becomes of a member that is
 * absent, null or empty. Whoever receives the text can tell the three apart, so mixing them up
 * would change what is stored or sent. All cases run through one table, whose function pointers
 * let different record types share a loop.
 */
#include <gtest/gtest.h>

#include "game/config/tables/level_tables.h"
#include "game/protocol/cash_messages.h"
#include "game/protocol/records/conf.h"
#include "game/protocol/records/login_answer.h"
#include "platform/base/json_fields.h"

namespace tarvok {
namespace {

// The record read from the text and written again, as the preference store, the server or the SDK gets it.
template <class Record>
Json RoundTrip(std::string_view text) {
    return platform::ToJson(platform::FromJson<Record>(Json::Parse(text)));
}

TEST(Records, KeepAbsentNullAndEmptyApartWhereTheyAreWrittenOut) {
    struct Case {
        const char* record;
        Json (*roundTrip)(std::string_view);
        const char* text;
        const char* member;
        Json written;
    };
    // Null stays null and empty stays empty. An absent member takes the default of its own record,
    // which differs: null for spritePath, empty for pg, "0" for _acc_coin.
    const Case cases[] = {
        {"KnifeInfo", RoundTrip<KnifeInfo>, R"({"spritePath":null})", "spritePath", nullptr},
        {"KnifeInfo", RoundTrip<KnifeInfo>, R"({})", "spritePath", nullptr},
        {"KnifeInfo", RoundTrip<KnifeInfo>, R"({"spritePath":""})", "spritePath", ""},
        {"Update", RoundTrip<Update>, R"({"ver":null,"pg":null,"log":null})", "log", nullptr},
        {"Update", RoundTrip<Update>, R"({"ver":null})", "ver", nullptr},
        {"Update", RoundTrip<Update>, R"({"must":true})", "pg", ""},
        {"Update", RoundTrip<Update>, R"({"log":""})", "log", ""},
        {"Preferences", RoundTrip<Preferences>, R"({"date":null})", "date", nullptr},
        {"Preferences", RoundTrip<Preferences>, R"({})", "date", ""},
        {"Preferences", RoundTrip<Preferences>, R"({"_coin":null})", "_coin", nullptr},
        {"Preferences", RoundTrip<Preferences>, R"({"_coin":""})", "_coin", ""},
        {"Preferences", RoundTrip<Preferences>, R"({})", "_acc_coin", "0"},
        {"Preferences", RoundTrip<Preferences>, R"({"unlockKnifeRecord":null})", "unlockKnifeRecord", nullptr},
        {"Preferences", RoundTrip<Preferences>, R"({"unlockKnifeRecord":[]})", "unlockKnifeRecord", Json::Array()},
        {"RedeemCash", RoundTrip<RedeemCash>, R"({"country":null})", "country", nullptr},
        {"RedeemCash", RoundTrip<RedeemCash>, R"({"country":""})", "country", ""},
        {"C2S_gift_list", RoundTrip<C2S_gift_list_data>, R"({})", "country", nullptr},
        {"C2S_redeem_cash", RoundTrip<C2S_redeem_cash_data>, R"({"country":"BR"})", "country", "BR"},
    };
    for (const Case& each : cases) {
        const Json written = each.roundTrip(each.text);
        // A member left out of the written text is a failure of its own, not the same as one
        // written as null, so its presence is checked before its value.
        ASSERT_TRUE(written.Find(each.member)) << each.record << " " << each.text;
        EXPECT_EQ(written[each.member], each.written) << each.record << " " << each.text << " gave " << written.Dump();
    }
}

}  // namespace
}  // namespace tarvok
