/*
 * Parses the config tables from their encrypted file and checks what game code can then rely on:
 * which copy is read, how rows are found, what a restart keeps and what a failure reports. The
 * fixture decodes the baked file into a Json; a test edits that, stores it as the server's copy
 * and parses, so one fault can be tried at a time. The version names, ConfigMgr and the table
 * models are shared by the whole process, so the edited copy must be in place before
 * ParseAllConfig runs.
 */
#include <gmock/gmock.h>

#include "framework/core/app/app_const.h"
#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/messages/app_msg.h"
#include "framework/foundation/crypto/base64_encode_util.h"
#include "framework/foundation/crypto/symmetric_ciphers.h"
#include "framework/foundation/storage/path_util.h"
#include "framework/foundation/storage/prefs_util.h"
#include "framework/foundation/storage/serialize_util.h"
#include "framework/net/socket/ws_net_mgr.h"
#include "game/config/common_vo_static.h"
#include "game/config/config_mgr_register.h"
#include "game/config/tables/cash_tables.h"
#include "game/config/tables/common_tables.h"
#include "game/config/tables/level_tables.h"
#include "game/config/tables/reward_tables.h"
#include "game/config/tables/social_tables.h"
#include "game/config/tables/task_table.h"
#include "platform/assets/resources.h"
#include "platform/base/build_settings.h"
#include "tests/support/support.h"

namespace tarvok {
namespace {

using testing::ElementsAre;

class Config : public testing::Test {
protected:
    Config() {
        // The key and the vector come first, because decoding the baked file below needs them.
        EncryptConst::AES_Key = platform::build_settings::kAesKey;
        EncryptConst::AES_IVector = platform::build_settings::kAesIv;
        AppConst::ConfigInternalVersion = "20200103162530";
        tables = JsonConfigParser::Decode(
            platform::ReadFile(platform::Folders::Assets() / "Data/Config/20200103162530.bytes"));
        for (const MsgId id : {AppMsg::System_ConfigInitComplete, AppMsg::System_ConfigInitError})
            AppDispatcher::Instance().AddListener(id, BindUnowned([this, id] { heard.push_back(id); }));
        ConfigMgrRegister::AutoRegisterConfig();
    }

    // Also makes this version the current one, so a call with a name that was never stored sends
    // the game looking for a file that is not there.
    static std::string ServerCopy(std::string version) {
        AppConst::ConfigServerVersion = version;
        return PathConst::ConfigDir() + version + ".bytes";
    }
    // Encrypts the tables as they stand now; edits made afterwards do not reach the file.
    void StoreServerCopy(std::string version = "W1") {
        platform::WriteFile(ServerCopy(version),
                            Base64EncodeUtil::Base64EncodeString(AESEncryptUtil::Encrypt(tables.Dump())));
    }
    // Goes by position and takes id 1 to be the first row, so it holds only while Common keeps its
    // baked order.
    Json& CommonValue(int id) { return tables["Common"].AsArray()[id - 1]["staticValue"]; }

    void ExpectParsed() {
        heard.clear();
        ConfigMgr::Instance().ParseAllConfig();
        EXPECT_THAT(heard, ElementsAre(AppMsg::System_ConfigInitComplete));
    }
    void ExpectFailureIn(std::string_view table) {
        test::LogCapture log;
        heard.clear();
        // Put back first, so that the ConfigParseError of an earlier failure in the same test
        // cannot pass for this one's.
        WSNetMgr::Instance().state = WSNetState::None;
        EXPECT_ANY_THROW(ConfigMgr::Instance().ParseAllConfig());
        EXPECT_THAT(heard, ElementsAre(AppMsg::System_ConfigInitError));
        EXPECT_EQ(WSNetMgr::Instance().state, WSNetState::ConfigParseError);
        EXPECT_TRUE(log.Contains(Format("[JsonConfigParser]{0} Error: ", table)));
    }

    // The baker and the row class each list the columns: a name that differs would silently read as 0.
    template <class Model>
    void ExpectSameColumns() {
        const Model& model = Model::Instance();
        const Json::Array& rows = tables.Get(model.VOName()).AsArray();
        ASSERT_EQ(model.GetList().size(), rows.size()) << model.VOName();
        // The key is expected of every row class, even where the table has no such column. Only
        // the first row stands for the columns of its table.
        std::set<std::string> baked{"key"}, read;
        for (const auto& [column, value] : rows[0].AsObject()) baked.insert(column);
        platform::ForEachField(*model.GetFirstVO(), [&](std::string_view name, const auto&) { read.emplace(name); });
        EXPECT_EQ(read, baked) << model.VOName();
    }
    template <class... Models>
    void ExpectSameColumnsInAll() {
        // Keeps the list of models complete: a table added to the baked file but not to the list
        // fails here.
        EXPECT_EQ(sizeof...(Models), tables.Size());
        (ExpectSameColumns<Models>(), ...);
    }

    Json tables;
    std::vector<MsgId> heard;
};

TEST_F(Config, TheBakedFileFillsEveryTable) {
    // No file has this version, so the parse must fall back on the baked copy.
    ServerCopy("not stored");
    ExpectParsed();
    ExpectSameColumnsInAll<adVOModel, AppCommonVOModel, BackgroundVOModel, CheckInVOModel, CommonVOModel,
                           DailyRewardsVOModel, GPCardTaskVOModel, GPCardVOModel, knifeSkinVOModel, KnifeVOModel,
                           LanguageVOModel, LevelVOModel, NinthBoxVOModel, PayPalActivityVOModel, PayPalMissionVOModel,
                           RedeemVOModel, rewardsMaxVOModel, ShareConfigVOModel, SingleMotionVOModel, SpinBoardVOModel,
                           StageVOModel, TaskVOModel, WinTimesVOModel>();
    // The constructor has registered the tables already, and a second time without a Dispose
    // between is an error.
    EXPECT_THROW(ConfigMgrRegister::AutoRegisterConfig(), Error);

    const auto knife = MapperUtil::MappingObject<KnifeInfo>(*KnifeVOModel::Instance().GetFirstVO());
    EXPECT_EQ(knife.id, 20001);
    EXPECT_THAT(knife.spritePath, testing::Optional(testing::StartsWith("Sprite/")));
}

TEST(KnifeInfo, AKnifeWithoutAPictureIsStoredAsNullAndReadBackAsNone) {
    PrefsUtil::WriteObject("knife", KnifeInfo{.id = 7, .knifeType = 2});
    EXPECT_EQ(PrefsUtil::ReadString("knife"), R"({"isUnlock":false,"id":7,"spritePath":null,"knifeType":2})");
    const std::optional<KnifeInfo> knife = PrefsUtil::ReadObject<KnifeInfo>("knife");
    ASSERT_TRUE(knife);
    EXPECT_EQ(knife->spritePath, std::nullopt);
    EXPECT_EQ(knife->knifeType, 2);

    // An empty path is a value of its own and must not come back as none.
    PrefsUtil::WriteObject("knife", KnifeInfo{.spritePath = ""});
    EXPECT_EQ(PrefsUtil::ReadObject<KnifeInfo>("knife").value().spritePath, "");
}

TEST_F(Config, EveryPictureTheTablesNameIsBaked) {
    ExpectParsed();
    const auto expectPictures = [](const auto& rows) {
        for (const auto& row : rows)
            EXPECT_TRUE(platform::Resources::Catalog().Contains(row->spritePath, "sprite")) << row->spritePath;
    };
    expectPictures(KnifeVOModel::Instance().GetList());
    expectPictures(SpinBoardVOModel::Instance().GetList());
    expectPictures(BackgroundVOModel::Instance().GetList());
}

TEST_F(Config, TheBakedValuesMeetWhatTheRulesAssume) {
    ExpectParsed();
    using Common = CommonVOStatic;
    EXPECT_LT(Common::adCountDown, Common::continueCountDown);
    EXPECT_TRUE(Common::BackgroundChangeGap > 0 && Common::SpinBoardChangeGap > 0);

    int mostCashKnives = 0;
    std::set<int> earlyTypes, boardTypes;
    for (const auto& level : LevelVOModel::Instance().GetList()) {
        // The index counts from 0, so these are the first ten rows. Between them they must show
        // all four level types.
        if (level->index < 10) earlyTypes.insert(level->levelType);
        if (level->levelType != 3) continue;
        mostCashKnives = std::max(mostCashKnives, StageVOModel::Instance().RequireVO(level->stageIDs[0])->nifeCount);
    }
    for (const auto& board : SpinBoardVOModel::Instance().GetList()) boardTypes.insert(board->boardType);
    EXPECT_THAT(earlyTypes, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(boardTypes, ElementsAre(1, 2, 3, 4));

    for (const auto& day : DailyRewardsVOModel::Instance().GetList()) {
        SCOPED_TRACE(day->id);
        // The chest's limit must cover the highest draw of every prize in it. With tops of 10 and
        // 50 and counts of 2 and 1, it would have to be at least 70.
        EXPECT_GE(day->chestDiamondsMax, day->lessDiamondsSection[1] * day->chestTypeNum[0] +
                                             day->bigDiamondsSection[1] * day->chestTypeNum[1]);
        EXPECT_LT(day->chestTypeProbability[0], 0.5f);
        EXPECT_GE(std::min({day->cashRange[0], day->newCashRange[0], day->bigCashSection[0]}), 0.01f);
        // The fullest cash stage at the day's top rate must stay below the limit, or even a player
        // with no cash yet would be refused a cash level.
        EXPECT_GT(Common::cashSpinMax, day->newCashRange[1] * mostCashKnives);
    }
    for (const auto& row : WinTimesVOModel::Instance().GetList())
        EXPECT_TRUE(row->multipleSection.front() >= 2 && row->multipleSection.back() <= 6) << row->id;
    for (const auto& row : knifeSkinVOModel::Instance().GetList()) EXPECT_LT(row->knifeSkin, 0);
    EXPECT_GE(CheckInVOModel::Instance().GetCount(), 30);
}

TEST_F(Config, TheServerCopyWinsAndTheLastOfEqualRowsIsFound) {
    // Row 7 brings an index of its own, which gives way to its place in the table, and a column
    // that no field matches, which is passed over.
    tables["Language"] = Json::Parse(
        R"([{"id":5,"key":"a","en":"first"}, {"id":7,"index":9,"other":1}, {"id":5,"key":"a","en":"last"}])");
    CommonValue(1) = "letters";
    CommonValue(2) = "1.5";
    CommonValue(3) = 4.0;  // A sheet may write a whole number with a point.
    CommonValue(15) = "[10, 20]";
    CommonValue(32) = 99;
    // Turned round only after the edits, since CommonValue goes by position. The values below must
    // then be found by their ids.
    std::ranges::reverse(tables["Common"].AsArray());
    StoreServerCopy();
    ExpectParsed();

    const LanguageVOModel& language = LanguageVOModel::Instance();
    EXPECT_EQ(language.GetCount(), 3);
    // The rows at 0 and 2 share both id and key, and the later one answers for either.
    EXPECT_EQ(language.RequireVO(5)->en, "last");
    EXPECT_EQ(language.RequireVO("a")->index, 2);
    EXPECT_EQ(language.RequireVO(7)->index, 1);
    EXPECT_FALSE(language.GetVO("") || language.GetVOByIndex(-1) || language.GetVOByIndex(3));
    EXPECT_THAT([&] { language.RequireVO(6); }, testing::ThrowsMessage<Error>("The table Language has no row 6"));

    // Text that is no number reads as 0 here, whereas a list that cannot be read stops the parse,
    // as AMalformedNamedRowIsReported shows.
    EXPECT_EQ(CommonVOStatic::adCountDown, 0);
    EXPECT_EQ(CommonVOStatic::continueCountDown, 1.5f);
    EXPECT_EQ(CommonVOStatic::adGetKey, 4);
    EXPECT_THAT(CommonVOStatic::adRewardsRange, ElementsAre(10, 20));
    EXPECT_EQ(CommonVOStatic::ChooseKnifeAdMax, 99);
}

TEST_F(Config, ARowOfATestsOwnTakesThePlaceOfTheOneWithItsIdOrComesLast) {
    ExpectParsed();
    LanguageVOModel& language = LanguageVOModel::Instance();
    const int count = language.GetCount();
    const auto held = language.GetFirstVO();
    LanguageVO changed = *held;
    changed.en = "changed";
    language.PutVO(changed);
    // PutVO writes into the row that is already there and does not swap it, so whoever holds the
    // row sees the change.
    EXPECT_EQ(held->en, "changed");
    EXPECT_EQ(language.GetFirstVO(), held);

    LanguageVO added;
    added.id = language.GetLastVOId() + 1;
    added.key = "added";
    language.PutVO(added);
    EXPECT_EQ(language.GetCount(), count + 1);
    // Indexes start at 0, so the new last row gets the old count.
    EXPECT_EQ(language.GetLastVO()->index, count);
    EXPECT_EQ(language.RequireVO("added")->id, added.id);
}

TEST_F(Config, ARestartParsesAgainWithoutReadingAgain) {
    ExpectParsed();
    // Read again after Dispose has emptied the table, so what RequireVO returns must keep its row
    // alive.
    const auto before = LevelVOModel::Instance().RequireVO(1);
    ConfigMgr::Instance().Dispose();
    test::RunFrames(1);
    EXPECT_EQ(LevelVOModel::Instance().GetCount(), 0);

    // Were the file read again, this text would be the server copy and the parse would fail. It
    // succeeds on what the first reading kept.
    platform::WriteFile(ServerCopy("W1"), "never read");
    ConfigMgrRegister::AutoRegisterConfig();
    ExpectParsed();
    EXPECT_EQ(LevelVOModel::Instance().RequireVO(1)->stageIDs, before->stageIDs);
}

TEST_F(Config, WithNoTableTheEndIsAnnouncedAtOnce) {
    // Takes away the tables that the constructor registered. A parse of none must still send its
    // one message, or whoever waits for it would wait forever.
    ConfigMgr::Instance().Dispose();
    ExpectParsed();
}

TEST_F(Config, AServerVersionThatIsNoPlainNameIsIgnored) {
    // An empty object would fail at the first table, so a successful parse shows that the file
    // stored outside ConfigDir was left alone.
    tables = Json::Object();
    std::filesystem::create_directories(PathConst::ConfigDir());
    StoreServerCopy("../outside");
    ExpectParsed();
}

TEST_F(Config, AFileThatCannotBeReadIsReportedAndReadAgainNextTime) {
    // Takes the baked copy away too, so that nothing stands behind a bad server copy.
    AppConst::ConfigInternalVersion = "absent";
    ExpectFailureIn("ad");
    // A folder in the file's place exists, yet cannot be read as a file.
    std::filesystem::create_directories(ServerCopy("folder"));
    ExpectFailureIn("ad");
    // Each text is bad in its own way: empty, not Base64, three bytes that fill no AES block, and
    // one whole block of 16 bytes that decrypts to no table.
    for (const char* text : {"", "not Base64!", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        platform::WriteFile(ServerCopy("W1"), text);
        ExpectFailureIn("ad");
    }
    // The tables are still registered, so this parse succeeds only if the failed reading was not
    // kept.
    StoreServerCopy();
    ExpectParsed();
}

TEST_F(Config, AMissingTableStopsTheParsing) {
    tables.Erase("Level");
    StoreServerCopy();
    ExpectFailureIn("Level");
    // Tables are parsed in turn: one before the fault keeps its rows, and one after it stays
    // empty.
    EXPECT_GT(KnifeVOModel::Instance().GetCount(), 0);
    EXPECT_EQ(StageVOModel::Instance().GetCount(), 0);
}

TEST_F(Config, AMissingNamedRowIsReported) {
    // A named value needs its row, so a table that is one row short fails and does not leave the
    // value at a default.
    tables["AppCommon"].AsArray().pop_back();
    StoreServerCopy();
    ExpectFailureIn("AppCommon");
}

TEST_F(Config, AMalformedNamedRowIsReported) {
    CommonValue(15) = "10 to 20";
    StoreServerCopy();
    ExpectFailureIn("Common");
}

}  // namespace
}  // namespace tarvok
