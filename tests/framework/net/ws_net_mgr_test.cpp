/*
 * Exercises the WebSocket client from connecting to dispatching messages, with test peers in place
 * of a server. A test raises socket events or delivers text, then checks the client's state, the
 * announcements, the notes received and the log. Sending depends on three things set up in order:
 * a registered message type, an open connection and, except for immediate sends, a login. The
 * masking of secrets is tested both through the client and alone.
 */
#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/messages/app_msg.h"
#include "framework/foundation/crypto/json_encrypt_util.h"
#include "framework/net/messages/secret_mask.h"
#include "framework/net/messages/ws_net_dispatcher.h"
#include "framework/net/socket/proto_types.h"
#include "tests/support/net_fixture.h"

namespace banyox {
namespace {

using namespace AppMsg;
using testing::ElementsAre;
using testing::IsEmpty;

// The uid is here because its name is one that the log must mask.
struct Note {
    int number = 0;
    std::string uid;
};
BOOST_DESCRIBE_STRUCT(Note, (), (number, uid))

struct C2S_note final : C2SJsonProto<Note> {
    // The name can be changed so that a test can send a type that was never registered.
    explicit C2S_note(const char* name = "C2S_note") : C2SJsonProto(name) {}
};
struct S2C_note final : S2CJsonProto<Note> {};

class WebSocketClient : public test::NetFixture {
protected:
    WebSocketClient() {
        net.RegisterC2SProtoType("C2S_note", &WriteProtoAs<C2S_note>);
        net.RegisterS2CProtoType("S2C_note", &ReadProtoAs<S2C_note>);
        WSNetDispatcher::Instance().AddListener("S2C_note", BindUnowned([this](const BaseS2CJsonProto& message) {
                                                    notes.push_back(Cast<const S2C_note>(message).Data().number);
                                                }));
        // Relies on the ids between these two being consecutive. Listening to them all lets a test
        // prove that nothing else was announced.
        for (MsgId id = WebSocketServer_ConnectNoNetwork; id <= WebSocket_PreferencesParseError; ++id) {
            AppDispatcher::Instance().AddListener(id, BindUnowned([this, id] { announced.push_back(id); }));
        }
    }

    std::vector<int> notes;
    std::vector<MsgId> announced;
};

constexpr const char* kNote = R"({"type":"S2C_note","data":{"number":7,"uid":"hush"}})";

TEST_F(WebSocketClient, ConnectsOnceAndKeepsTheFirstCallback) {
    sdk.SetNetworkAvailable(false);
    EXPECT_FALSE(net.Connect());
    EXPECT_EQ(net.state, WSNetState::NoNetwork);
    sdk.SetNetworkAvailable(true);

    std::string calls;
    EXPECT_TRUE(net.Connect(BindUnowned([&] { calls += "first"; })));
    // A second attempt while connecting is refused, and its callback is dropped rather than
    // queued.
    EXPECT_FALSE(net.Connect(BindUnowned([&] { calls += "second"; })));
    EXPECT_EQ(net.state, WSNetState::Connecting);
    Raise(Event::Opened);
    EXPECT_EQ(calls, "first");
    EXPECT_EQ(net.state, WSNetState::Connected);

    // Set by hand so that the close can be seen to clear it.
    AppGlobal::IsLoginSucceed = true;
    Raise(Event::Closed);
    EXPECT_EQ(net.state, WSNetState::Closed);
    EXPECT_FALSE(net.isConnected || AppGlobal::IsLoginSucceed);
    // The attempt without a network has left no announcement in this list.
    EXPECT_THAT(announced,
                ElementsAre(WebSocketServer_ConnectStart, WebSocketServer_ConnectSucceed, WebSocketServer_Disconnect));
}

TEST_F(WebSocketClient, NoEventOfAnEarlierSocketChangesAnything) {
    net.Connect();
    net.Close();
    bool hasOpened = false;
    net.Connect(BindUnowned([&] { hasOpened = true; }));
    // Forgets what the two attempts announced, so anything that appears below came from the old
    // socket.
    announced.clear();

    test::FakePeer& earlier = *sockets.peers.front();
    for (const Event kind : {Event::Opened, Event::Text, Event::Failed, Event::Closed}) earlier.Raise(kind, kNote);
    // Gives events that wait for a frame time to arrive, otherwise the checks could pass too
    // early.
    test::RunFrames(2);
    EXPECT_TRUE(earlier.wasClosed);
    EXPECT_EQ(net.state, WSNetState::Connecting);
    EXPECT_FALSE(hasOpened || net.isConnected);
    EXPECT_THAT(announced, IsEmpty());
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(WebSocketClient, AnErrorDropsTheSocketAndItsCloseIsNotAnnounced) {
    LogIn();
    announced.clear();
    Raise(Event::Failed, "reset");
    // The close that follows an error must neither announce a disconnect nor replace the
    // NetworkException state.
    Raise(Event::Closed);
    EXPECT_EQ(net.state, WSNetState::NetworkException);
    EXPECT_THAT(announced, ElementsAre(WebSocketServer_Exception));
    EXPECT_FALSE(C2S_note().Send());
}

TEST_F(WebSocketClient, SendsOnlyRegisteredMessagesAndOnlyImmediateOnesBeforeLogin) {
    Connect();
    // Connected but not logged in: Send refuses, while ImmediateSend skips that condition.
    EXPECT_FALSE(C2S_note().Send());
    EXPECT_TRUE(log.Contains("[WSNetMgr]Can't Send Request: C2S_note \n"));
    EXPECT_TRUE(net.ImmediateSend(C2S_note()));
    // The data is null because the request's Data() was never touched.
    EXPECT_THAT(TakeSent(), ElementsAre(R"({"type":"C2S_note","data":null})"));

    AppGlobal::IsLoginSucceed = true;
    net.RegisterC2SProtoLogIgnore("C2S_note");
    // Silences the log for a type without registering it for sending. The error about the missing
    // registration must still appear.
    net.RegisterC2SProtoLogIgnore("C2S_other");
    log.ClearLines();
    EXPECT_TRUE(C2S_note().Send());
    sdk.SetNetworkAvailable(false);
    EXPECT_FALSE(C2S_note().Send());
    // Covers both sends above, the one that worked and the one refused for want of a network.
    EXPECT_THAT(log.Lines(), IsEmpty());

    sdk.SetNetworkAvailable(true);
    EXPECT_FALSE(C2S_note("C2S_other").Send());
    EXPECT_THAT(log.Errors(), ElementsAre("[WSNetMgr]SendRequest: C2S_other No Registered Message"));
    EXPECT_EQ(TakeSent().size(), 1u);
}

TEST_F(WebSocketClient, APlainSocketCarriesOnlyEnvelopes) {
    NetConst::WebSocketUrl = "ws://server/";
    LogIn();
    C2S_note().Send();
    const test::FakePeer::Frame frame = sockets.Latest().received.at(0);
    EXPECT_EQ(frame.kind, platform::FrameKind::Binary);
    EXPECT_EQ(JsonEncryptUtil::Decrypt(AsBytes(frame.data)), R"({"type":"C2S_note","data":null})");

    // Plain text on such a socket is not taken as a message, even though it is well formed.
    Receive(kNote);
    // The literal is split because a hexadecimal escape takes every hex digit that follows, and
    // the "c" of "cut" is one.
    Raise(Event::Binary,
          "\xff"
          "cut");
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(log.Errors().size(), 1u);
    Raise(Event::Binary, std::string(platform::AsText(JsonEncryptUtil::Encrypt(8, kNote))));
    EXPECT_THAT(notes, ElementsAre(7));
}

TEST_F(WebSocketClient, ABadMessageIsDroppedAndAnnouncedOnlyBeforeTheGameStarts) {
    // Each fails at a different stage: parsing, the shape of the message or the type of a field.
    // The last nests 100000 arrays, which must end in an error and not exhaust the stack.
    const std::string badTexts[] = {
        "", "not json", "[1]", "{}", R"({"type":"S2C_note","data":{"number":[]}})", std::string(100000, '[')};
    Connect();
    for (const bool hasStarted : {false, true}) {
        AppGlobal::IsGameStart = hasStarted;
        for (const std::string& text : badTexts) {
            // Undoes the error state left by the previous text, so each one is judged by itself.
            net.state = WSNetState::Connected;
            announced.clear();
            log.ClearErrors();
            Receive(text);
            EXPECT_EQ(net.state, hasStarted ? WSNetState::Connected : WSNetState::PreferencesParseError) << text;
            EXPECT_EQ(announced.size(), hasStarted ? 0u : 1u);
            EXPECT_EQ(log.Errors().size(), 1u);
        }
    }
    Receive(R"({"type":"S2C_other"})");
    EXPECT_TRUE(log.Contains("S2C_other No Registered Message"));
    // A good message still arrives after all the bad ones, so the connection has survived them.
    Receive(kNote);
    EXPECT_THAT(notes, ElementsAre(7));
}

TEST_F(WebSocketClient, SecretsTravelButAreNeverLogged) {
    C2S_note request;
    request.Data().uid = "hush";
    // Refused before login, which takes the path that logs an unsent request.
    request.Send();
    LogIn();
    request.Send();
    Receive(kNote);
    Receive(R"({"type":"S2C_note","err":"no","data":{"uid":"hush"}})");
    Receive(R"({"type":"S2C_other","uid":"hush"})");
    // Cut off inside the secret, so masking can't depend on the text being valid JSON.
    Receive(R"({"type":"S2C_note","uid":"hush)");
    Channel::Current().sendUID("hush");
    sdk.Answer("onFirebaseToken", "hush");
    sdk.Answer("onHandlePurchase", R"({"purchaseToken":"hush"})");
    test::RunFrames(1);
    // Exactly one message went out, with its real uid: the log is masked, not the traffic.
    EXPECT_THAT(TakeSent(), ElementsAre(testing::HasSubstr("hush")));
    // Shows that the purchase data was logged at all, without which the next check would prove
    // little.
    EXPECT_TRUE(log.Contains("purchaseToken"));
    EXPECT_FALSE(log.Contains("hush"));
}

TEST(SecretMask, MasksValuesAndNothingElse) {
    // A secret's value becomes "***" even if it is a number or contains an escaped quote, and
    // "UID" counts as well as "uid". Null stays, and so do the longer key "uids" and "uid" as an
    // array element. A value cut off at the end is masked and gets a closing quote, while a key
    // with no value is left as it is.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a":{"aid":"x\"y","umid" : 12},"UID":"z"})", R"({"a":{"aid":"***","umid" : "***"},"UID":"***"})"},
        {R"({"uid":null,"uids":["x"],"f":["uid","y"]})", R"({"uid":null,"uids":["x"],"f":["uid","y"]})"},
        {R"({"firebase_token":"cut\)", R"({"firebase_token":"***")"},
        {R"("uid":)", R"("uid":)"},
    };
    for (const auto& [text, masked] : cases) EXPECT_EQ(MaskSecrets(text), masked);
}

}  // namespace
}  // namespace banyox
