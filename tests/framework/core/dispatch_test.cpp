#include <thread>

#include "framework/core/app/app.h"
#include "framework/core/badge/red_dot_dispatcher.h"
#include "framework/core/dispatch/dispatcher_mgr.h"
#include "framework/core/dispatch/generic_dispatcher.h"
#include "framework/core/dispatch/main_thread_dispatchers.h"
#include "framework/core/dispatch/preferences_dispatcher.h"
#include "framework/core/module/module_mgr.h"
#include "framework/net/messages/json_proto_codec.h"
#include "framework/net/messages/ws_net_dispatcher.h"
#include "tests/framework/core/trace.h"

namespace banyox {
namespace {

using Listener = Callback<const Payload&>;

struct Score {
    int USD = 0;
};
BOOST_DESCRIBE_STRUCT(Score, (), (USD))

struct C2S_score final : C2SJsonProto<Score> {
    C2S_score() : C2SJsonProto("C2S_score") {}
};
struct S2C_score final : S2CJsonProto<Score> {
    S2C_score() : S2CJsonProto("S2C_score") {}
};

void ReceiveScore(int value, std::string err = "") {
    auto message = std::make_shared<S2C_score>();
    message->data = std::make_shared<Score>(Score{value});
    message->err = std::move(err);
    WSNetDispatcher::Instance().Dispatch(message);
}

struct DispatchTest : testing::Test {
    test::Trace trace;
    test::LogCapture log;
    CtrlDispatcher& dispatcher = CtrlDispatcher::Instance();
};

TEST_F(DispatchTest, TiersRunInOrderAndOnceListenersOnlyOnce) {
    const Listener twice = trace.Note("twice");
    dispatcher.AddOnceListener(1, BindUnowned([&] {
                                   trace.Add("once");
                                   dispatcher.AddOnceListener(1, trace.Note("never"));
                               }));
    dispatcher.AddListener(1, twice);
    dispatcher.AddListener(1, twice);
    dispatcher.AddPriorityListener(1, trace.Note("priority"));
    dispatcher.Dispatch(1);
    EXPECT_EQ(trace.Take(), "priority twice twice once");

    dispatcher.RemoveListener(1, twice);
    dispatcher.Dispatch(1);
    EXPECT_EQ(trace.Take(), "priority twice");
}

TEST_F(DispatchTest, ChangesDuringADeliveryReachOnlyLaterTiersAndLaterMessages) {
    const Listener second = trace.Note("second");
    dispatcher.AddListener(1, BindUnowned([&] {
                               dispatcher.RemoveListener(1, second);
                               dispatcher.AddListener(1, trace.Note("added"));
                               dispatcher.AddOnceListener(1, trace.Note("once"));
                           }));
    dispatcher.AddListener(1, second);
    dispatcher.Dispatch(1);
    EXPECT_EQ(trace.Take(), "second once");
    dispatcher.Dispatch(1);
    EXPECT_EQ(trace.Take(), "added once");
}

TEST_F(DispatchTest, OnlyASoleListenersFailureReachesTheSender) {
    dispatcher.AddListener(1, test::Failing());
    dispatcher.AddOnceListener(1, trace.Note("once"));
    EXPECT_THROW(dispatcher.Dispatch(1), Error);
    EXPECT_EQ(trace.Take(), "");

    dispatcher.AddListener(1, trace.Note("second"));
    dispatcher.Dispatch(1);
    EXPECT_EQ(trace.Take(), "second once");
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(DispatchTest, AllocatesNothingInTheSteadyState) {
    int sum = 0;
    const Listener add = BindUnowned([&](const Payload& value) { sum += value.AsInt(); });
    auto& queued = ChannelDispatcher::Instance();
    dispatcher.AddPriorityListener(1, add);
    dispatcher.AddListener(1, add);
    dispatcher.AddListener(1, BindUnowned([&] { dispatcher.Dispatch(2, 1); }));
    dispatcher.AddListener(2, add);
    dispatcher.AddListener(2, add);
    queued.AddListener(1, add);
    const auto round = [&] {
        dispatcher.Dispatch(1, 1);
        queued.Dispatch(1, 1);
        test::RunFrames(1);
    };
    round();
    EXPECT_EQ(test::CountAllocations(round), 0u);
    EXPECT_EQ(sum, 10);
}

TEST_F(DispatchTest, MainThreadMessagesWaitForTheFrameAndSurviveAFailure) {
    auto& queued = MainThreadDispatcher::Instance();
    queued.Dispatch(1, "unheard");
    queued.AddListener(1, BindUnowned([&](const Payload& text) {
                           trace.Add(text.AsText());
                           if (text.AsText() == "a") queued.Dispatch(1, "nested");
                       }));
    queued.AddListener(2, test::Failing());
    queued.Dispatch(1, "a");
    queued.Dispatch(2);
    std::thread([&] { queued.Dispatch(1, "thread"); }).join();
    EXPECT_EQ(trace.Take(), "");
    test::RunFrames(1);
    EXPECT_EQ(trace.Take(), "a");
    test::RunFrames(1);
    EXPECT_EQ(trace.Take(), "thread nested");
}

TEST_F(DispatchTest, ANestedPreferenceChangeLeavesTheOuterValuesAlone) {
    auto& changes = PreferencesDispatcher<int>::Instance();
    changes.AddListener("level", BindUnowned([&] { changes.Dispatch("level_progress", {7, 0}); }));
    changes.AddListener("level", BindUnowned([&](const ChangeValue<int>& change) {
                            trace.Add(Format("{0}>{1}", change.oldValue, change.newValue));
                        }));
    dispatcher.AddListener(1, trace.Note("cleared"));
    DispatcherMgr::Instance().ClearAllDispatcher();
    dispatcher.Dispatch(1);
    changes.Dispatch("level", {1, 2});
    EXPECT_EQ(trace.Take(), "1>2");
}

TEST_F(DispatchTest, GenericListenersTakeTypedArguments) {
    struct Typed final : BaseGenericDispatcher<Typed> {};
    Typed& typed = Typed::Instance();
    const auto listener = BindUnowned([&](int number, const std::string& text) { trace.Add(text + ToText(number)); });
    typed.AddListener<int, std::string>(7, listener);
    typed.Dispatch<int, std::string>(7, 1, "a");
    EXPECT_EQ(trace.Take(), "a1");
    EXPECT_THROW(typed.Dispatch(7, 1.5f), platform::CastError);
    typed.RemoveListener<int, std::string>(7, listener);
    EXPECT_EQ(typed.GetDelegates(7), nullptr);
}

TEST_F(DispatchTest, ServerMessagesGoTenAFrameAndAFailureLosesNone) {
    std::vector<int> heard;
    Subscriber subscriber;
    subscriber.ListenServer<S2C_score>(BindUnowned([&](const S2C_score& message) {
        heard.push_back(message.Data().USD);
        if (heard.size() == 13) throw Error("deliberate failure");
    }));
    for (int i = 0; i < 25; ++i) ReceiveScore(i);
    for (const size_t expected : {10, 13, 23, 25}) {
        test::RunFrames(1);
        EXPECT_EQ(heard.size(), expected);
    }
    EXPECT_TRUE(std::ranges::is_sorted(heard));
}

TEST_F(DispatchTest, AnIgnoredServerMessageIsLoggedOnlyWithAnError) {
    const auto ignored = std::make_shared<std::vector<std::string>>();
    WSNetDispatcher::Instance().Init(10, ignored);
    ignored->push_back("S2C_score");
    ReceiveScore(1);
    ReceiveScore(2, "busy");
    test::RunFrames(1);
    EXPECT_THAT(log.Lines(), testing::ElementsAre("[WSNetDispatcher]DispatchResponse: S2C_score Error: busy\n"));
}

TEST(JsonProto, HasItsWireForm) {
    C2S_score request;
    EXPECT_EQ(ProtoToJson(request).Dump(), R"({"type":"C2S_score","data":null})");
    request.Data().USD = 3;
    EXPECT_EQ(ProtoToJson(request).Dump(), R"({"type":"C2S_score","data":{"USD":3}})");

    S2C_score answer;
    EXPECT_THROW(answer.Data(), Error);
    ReadProto(Json::Parse(R"({"type":"S2C_score","err":null,"data":{"usd":5,"extra":1}})"), answer);
    EXPECT_FALSE(answer.HasError());
    EXPECT_EQ(answer.Data().USD, 5);
}

struct ScoreModel final : BaseModel {
    void AddListener() override {
        Listen(modelDispatcher, 1, Bind(this, [this] { ++heard; }));
    }
    int heard = 0;
};

TEST_F(DispatchTest, AModelsSubscriptionsFollowItsResetAndDisposal) {
    EXPECT_THAT([] { GetModel<ScoreModel>(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("ScoreModel")));
    ScoreModel& model = ModuleMgr::Instance().Add<ScoreModel>();
    EXPECT_EQ(&GetModel<ScoreModel>(), &model);
    model.Reset();
    ModelDispatcher::Instance().Dispatch(1);
    ModuleMgr::Instance().DisposeAllModule();
    ModelDispatcher::Instance().Dispatch(1);
    EXPECT_EQ(model.heard, 1);
}

// Modules that note their disposal.
template <class Base>
struct Noting : Base {
    Noting(test::Trace& trace, std::string note) : trace(trace), note(std::move(note)) {}
    void OnDispose() override { trace.Add(note); }
    test::Trace& trace;
    std::string note;
};
struct NotingScreenCtrl final : Noting<BaseUICtrl> {
    using Noting::Noting;
    void OpenUI(const Payload& /*args*/) override {}
    void CloseUI(const Payload& /*args*/) override {}
};

TEST_F(DispatchTest, TheRegistryReplacesInPlaceAndDisposesModelsThenControllersThenScreens) {
    ModuleMgr& modules = ModuleMgr::Instance();
    modules.AddUICtrl("Screen", Create<NotingScreenCtrl>(trace, "screen"));
    modules.AddCtrl("Ctrl", Create<Noting<BaseCtrl>>(trace, "ctrl"));
    modules.AddModel("First", Create<Noting<BaseModel>>(trace, "first"));
    modules.AddModel("Second", Create<Noting<BaseModel>>(trace, "second"));
    modules.AddModel("First", Create<Noting<BaseModel>>(trace, "replacement"));

    EXPECT_EQ(modules.GetModel("First")->modelName, "First");
    EXPECT_EQ(modules.GetModel("Missing"), nullptr);
    EXPECT_EQ(modules.GetCtrl("Screen"), nullptr);
    EXPECT_THAT(log.Errors(), testing::ElementsAre("[ModuleManager]No Have This Model Missing",
                                                   "[ModuleManager]No Have This Ctrl Screen"));
    modules.DisposeAllModule();
    EXPECT_EQ(trace.Take(), "replacement second ctrl screen");
}

TEST(BaseModel, KeepsItsStorageKeyOnceMade) {
    ScoreModel& model = ModuleMgr::Instance().Add<ScoreModel>();
    App::UserInfo = UserInfo{"123"};
    EXPECT_FALSE(model.ReadLocalStorage<Score>());
    model.WriteLocalStorage(Score{4});
    App::UserInfo = UserInfo{"456"};
    EXPECT_EQ(model.GetLocalStorageKey(), "M_ScoreModel_123");
    EXPECT_EQ(model.ReadLocalStorage<Score>()->USD, 4);
}

TEST_F(DispatchTest, BadgesFollowTheirLeavesAndEveryChangeIsStored) {
    const auto dot = [](MsgId id) -> RedDotData& { return RedDotDispatcher::Instance().GetRedDot(id); };
    for (const MsgId id : {1, 2, 3}) RedDotDispatcher::Instance().AddListener(id, trace.Note(ToText(id)));
    dot(2).SetParentRoot(dot(1));
    dot(3).SetParentRoot(dot(1));
    EXPECT_THROW(dot(1).SetParentRoot(dot(3)), Error);

    dot(2).Update(true);
    EXPECT_EQ(trace.Take(), "2 1");
    dot(1).Update(false);
    dot(3).Update(true);
    dot(2).Update(false);
    EXPECT_EQ(trace.Take(), "3 2");

    RedDotDispatcher::Instance().Dispose();
    EXPECT_TRUE(dot(1).isRed);
    EXPECT_FALSE(dot(2).isRed);
    EXPECT_TRUE(dot(3).isRed);
}

TEST_F(DispatchTest, APoolNeverHandsOutADoublyReleasedListTwice) {
    std::vector<int>& list = ListPool<int>::Get();
    list.push_back(1);
    ListPool<int>::Release(list);
    ListPool<int>::Release(list);
    EXPECT_TRUE(log.Contains("already released"));
    EXPECT_EQ(&ListPool<int>::Get(), &list);
    EXPECT_TRUE(list.empty());
    EXPECT_NE(&ListPool<int>::Get(), &list);
}

}  // namespace
}  // namespace banyox
