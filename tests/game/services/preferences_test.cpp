/*
 * Checks how the player's record is read from the login answer, changed through setters, and sent
 * back. Two paths run side by side: ordinary fields are gathered into one C2S_preferences batch,
 * while credit and USD go out as separate requests and move when the server answers. A flush
 * happens after some seconds, at a pause of the app, or in DisposeBefore. The last test covers
 * what a new calendar day or a new server day sets off.
 */
#include "framework/core/dispatch/preferences_dispatcher.h"
#include "framework/core/messages/app_msg.h"
#include "framework/foundation/numbers/big_integer.h"
#include "game/app/common/common_const.h"
#include "game/app/messages/model_msg.h"
#include "game/config/tables/reward_tables.h"
#include "game/services/preferences/preferences_data_ready_ctrl.h"
#include "game/services/statistics/statistic_ctrl.h"
#include "tests/game/services/services_fixture.h"

namespace tarvok {
namespace {

using sandbox::SdkCall;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

class PreferencesTest : public ServicesFixture {
protected:
    // The expected text is compared whole, so the order of the fields and the absence of unchanged
    // ones are checked too.
    static std::string Batch(const std::string& data) { return R"({"type":"C2S_preferences","data":)" + data + "}"; }
    // Pausing the app flushes at once, which spares a test from waiting for the timer.
    std::vector<std::string> Pause() {
        AppDispatcher::Instance().Dispatch(AppMsg::App_Pause_True);
        return TakeSent();
    }
};

TEST_F(PreferencesTest, TheRecordTellsAbsentFromNullFromEmpty) {
    // Before a login there is no record and the level reads 0. The same field, absent from the
    // login's record, reads 1 afterwards, so a default belongs to the record and not to the
    // getter.
    EXPECT_EQ(prefs.Level(), 0);
    Start(
        R"({"basic":{},"preferences":{"unLockKnifeDic":null,"exchangedPayPalActivityID":[],"_coin":null,"_acc_coin":"",
        "date":null,"score":null,"unknown":1,"claim_dailytasks":{"Watch_N_videos":{"5":{"c":1,"get":20}}}}})");
    EXPECT_EQ(prefs.Level(), 1);
    EXPECT_EQ(prefs.Coin(), 500);
    // Null and empty text both read as zero, yet they stay different in the record, as the saved
    // copy below shows.
    EXPECT_TRUE(prefs.Coin_().IsZero() && prefs.Acc_coin_().IsZero());
    EXPECT_EQ(prefs.Claim_dailytasks().at("Watch_N_videos").at("5").get, 20);

    const Preferences& record = *login.loginData->preferences;
    // Null and absent both leave these two unset, while the absent life has a default and the
    // empty list counts as present.
    EXPECT_FALSE(record.unLockKnifeDic || record.unlockKnifeRecord);
    EXPECT_TRUE(record.exchangedPayPalActivityID && record.life);
    // Reading through this getter creates the missing list in the record itself, so even a read
    // can change what is saved later.
    prefs.UnlockKnifeRecord();
    EXPECT_TRUE(record.unlockKnifeRecord);

    EXPECT_EQ(prefs.Date(), std::nullopt);

    EXPECT_TRUE(prefs.SaveAll());
    // SaveAll writes the full record of 76 fields, unlike the batches of changes in the other
    // tests.
    const Json saved = Json::Parse(TakeSent().at(0))["data"];
    EXPECT_EQ(saved.Size(), 76u);
    // What came as null goes back as null, and what came empty goes back empty.
    for (const auto& [key, value] : {std::pair<const char*, Json>("_coin", nullptr),
                                     {"date", nullptr},
                                     {"unLockKnifeDic", nullptr},
                                     {"_acc_coin", ""},
                                     {"exchangedPayPalActivityID", Json::Array()},
                                     {"level", 1}})
        EXPECT_EQ(saved[key], value) << key;
}

TEST_F(PreferencesTest, ChangesAreAnnouncedAtOnceAndSentTogetherAfterFiveSeconds) {
    Start();
    std::vector<std::pair<int, int>> changes;
    PreferencesDispatcher<int>::Instance().AddListener("keyCount", BindUnowned([&](const ChangeValue<int>& change) {
                                                           changes.emplace_back(change.oldValue, change.newValue);
                                                       }));
    // The count starts at 0, so of these four calls just 0 to 3 and 3 to 5 are changes. Setting an
    // equal value is neither announced nor sent.
    for (const int keys : {0, 3, 3, 5}) prefs.SetKeyCount(keys);
    prefs.SetLevel(prefs.Level());
    prefs.SetDailyGetCash(0.05f);
    // Thirty digits do not fit into 64 bits, so this value travels as text.
    prefs.SetCoin_(BigInteger("123456789012345678901234567890"));
    // The entry is added after the save call and is still expected in the batch: saving marks the
    // field, and its content is read when the batch is written.
    prefs.SaveLevelAddedKeyCountDic();
    prefs.LevelAddedKeyCountDic()[7] = 2;
    EXPECT_THAT(changes, ElementsAre(std::pair(0, 3), std::pair(3, 5)));

    test::RunSeconds(4.8);
    EXPECT_THAT(TakeSent(), IsEmpty());
    // 15.8 seconds have passed by now, well beyond one flush period, and there is still a single
    // batch. Later flushes with nothing changed send nothing.
    test::RunSeconds(11);
    EXPECT_THAT(
        TakeSent(),
        ElementsAre(Batch(
            R"({"keyCount":5,"dailyGetCash":0.05,"_coin":"123456789012345678901234567890","levelAddedKeyCountDic":{"7":2}})")));
}

// A change stays pending until a send succeeds. The third pause proves that it is then dropped
// from the pending ones and not sent twice.
TEST_F(PreferencesTest, ARefusedSaveGoesOutAtTheNextFlush) {
    Start();
    sdk.SetNetworkAvailable(false);
    prefs.SetKeyCount(5);
    EXPECT_THAT(Pause(), IsEmpty());
    sdk.SetNetworkAvailable(true);
    EXPECT_THAT(Pause(), ElementsAre(Batch(R"({"keyCount":5})")));
    EXPECT_THAT(Pause(), IsEmpty());
}

TEST_F(PreferencesTest, AListenerCanNeitherLoseNorOutdateAValue) {
    Start();
    auto& dispatcher = PreferencesDispatcher<int>::Instance();
    // The error reaches the caller of SetScore, but the value must already be stored and marked
    // for sending by then.
    dispatcher.AddListener("score", BindUnowned([] { throw Error("broken"); }));
    // This listener sets the field it listens to. Setting 8 leads to a nested set to 3; the next
    // round sets 3 again, which is no change, so the recursion ends. The batch must carry 3.
    dispatcher.AddListener("keyCount", BindUnowned([this] { prefs.SetKeyCount(std::min(prefs.KeyCount(), 3)); }));
    EXPECT_THROW(prefs.SetScore(9), Error);
    prefs.SetKeyCount(8);
    prefs.DisposeBefore();
    EXPECT_THAT(TakeSent(), ElementsAre(Batch(R"({"score":9,"keyCount":3})")));
}

TEST_F(PreferencesTest, BalanceRequestsNameTheirCellsAndWaitInOrderForTheNextLogin) {
    Start(R"({"basic":{"credit":40}})");
    DailyRewardsVO day;
    day.index = 4;
    Raise(Event::Closed);
    prefs.SaveCredit(12, day, "levelDiamondsRange");
    prefs.SaveUSD(0.05f, day, "cashRange", day, "dailyMax");
    prefs.SaveCredit(-50, day, "cost");
    Connect();
    // An open connection is not enough: the requests wait until the login has succeeded too.
    EXPECT_THAT(Pause(), IsEmpty());

    AppGlobal::IsLoginSucceed = true;
    Announce(CtrlMsg::Login_ReloginSucceed);
    // The requests keep their order. The source 'DailyRewards_4_cashRange' is built from table,
    // row index and column, and the same three parts form conf_pos. The total limit is null
    // because the call names just a daily one.
    EXPECT_THAT(
        Pause(),
        ElementsAre(
            R"({"type":"C2S_update_credit","data":{"change":12,"from":"DailyRewards_4_levelDiamondsRange",)"
            R"("conf_pos":["DailyRewards",4,"levelDiamondsRange"]}})",
            R"({"type":"C2S_update_usd","data":{"change":0.05,"from":"DailyRewards_4_cashRange","conf_pos":["DailyRewards",4,)"
            R"("cashRange"],"day_limit_conf_pos":["DailyRewards",4,"dailyMax"],"total_limit_conf_pos":null}})",
            HasSubstr(R"("change":-50)")));
    // Asking for a change does not touch the local balance; it stays at 40 until the server
    // answers.
    EXPECT_EQ(prefs.credit, 40);
    EXPECT_THAT(sdk.Events(), ElementsAre("fb_mobile_spent_credits"));
}

TEST_F(PreferencesTest, OnlyTheBalancesThatAnAnswerCarriesMove) {
    Start(R"({"basic":{"credit":40,"USD":1.5}})");
    std::string announced;
    ModelDispatcher::Instance().AddListener(ModelMsg::Database_UpdateUSD, BindUnowned([&] { announced += "$"; }));
    ModelDispatcher::Instance().AddListener(ModelMsg::Database_UpdateCredit, BindUnowned([&] { announced += "D"; }));
    // Carries credit without USD, so USD keeps 1.5 and one D is announced. The next answer has no
    // basic, and the one after it has an error; neither changes or announces anything.
    Receive(R"({"type":"S2C_info","data":{"basic":{"credit":7}}})");
    Receive(R"({"type":"S2C_info","data":{"gifts":[]}})");
    Receive(R"({"type":"S2C_update_credit","err":"NO","data":{"credit":99}})");
    EXPECT_EQ(std::pair(prefs.credit, prefs.USD), std::pair(7, 1.5));
    Receive(R"({"type":"S2C_update_usd","data":{"usd":2.25}})");
    // The same amount again is still announced: the announcement follows the answer, not a
    // difference in value.
    Receive(R"({"type":"S2C_update_usd","data":{"usd":2.25}})");
    EXPECT_EQ(info.basic()->USD, 2.25);
    EXPECT_EQ(announced, "D$$");
}

TEST_F(PreferencesTest, OnlyAFallOfTheCoinsIsReportedAsSpent) {
    ModuleMgr::Instance().Add<StatisticCtrl>();
    Start();
    // The coins start at the default of 500, so this is a gain of 20 and is not reported. The way
    // back to 500 is reported as -20.
    prefs.SetCoin(520);
    prefs.SetCoin(500);
    EXPECT_THAT(sdk.Calls(), ElementsAre(SdkCall{"onFBEvent",
                                                 {"fb_mobile_spent_credits", "-20",
                                                  R"({"fb_content_type":"Coin","fb_content_id":"Coin_Null"})"}}));
}

TEST_F(PreferencesTest, TheCalendarDayAndTheServerDayChangeIndependently) {
    using namespace CtrlMsg;
    struct Case {
        const char* date;
        int lastLoginDays;
        int loginsToday;
        std::vector<MsgId> heard;
    };
    // Today is 20260615 and the server's login day is 3. A different date brings NewDays and
    // restarts the day's logins at 1; the same date raises them from 1 to 2. A different login day
    // brings DisposeDailyPerferences and ServerNewDays. The rows cover the four combinations.
    const Case cases[] = {
        {"", 0, 1, {DisposeDailyPerferences, Game_StartBefore, NewDays, ServerNewDays}},
        {"20260615", 3, 2, {Game_StartBefore}},
        {"20260614", 3, 1, {Game_StartBefore, NewDays}},
        {"20260615", 2, 2, {DisposeDailyPerferences, Game_StartBefore, ServerNewDays}},
    };
    ModuleMgr::Instance().Add<PreferencesDataReadyCtrl>();
    std::vector<MsgId> heard;
    for (const MsgId id : {DisposeDailyPerferences, Game_StartBefore, NewDays, ServerNewDays}) {
        CtrlDispatcher::Instance().AddListener(id, BindUnowned([&heard, id] { heard.push_back(id); }));
    }
    for (const Case& each : cases) {
        heard.clear();
        // Static, so a true left by the case before would hide a missing update.
        CommonConst::RaffleRedPiont = false;
        const Json record =
            Json::Object{{"date", each.date}, {"lastLoginDays", each.lastLoginDays}, {"loginGameTodayTimes", 1}};
        Start(
            Json(Json::Object{
                     {"basic", Json::Object()}, {"now", test::kStartTime}, {"login_days", 3}, {"preferences", record}})
                .Dump());
        // Game_Start comes twice on purpose: the new-day messages and the start count must not
        // repeat.
        for (const MsgId id : {Game_StartBefore, Game_Start, Game_Start}) Announce(id);
        EXPECT_THAT(heard, ElementsAreArray(each.heard));
        EXPECT_EQ(std::tuple(prefs.Date(), prefs.LastLoginDays(), prefs.LoginGameTodayTimes(), prefs.GameStartCount()),
                  std::tuple("20260615", 3, each.loginsToday, 1));
        EXPECT_EQ(CommonConst::RaffleRedPiont, each.loginsToday == 1);
    }
}

}  // namespace
}  // namespace tarvok
