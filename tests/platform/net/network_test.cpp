// The real transports, against a peer that is scripted byte by byte.
#include "platform/net/network.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "platform/base/format.h"
#include "platform/net/web_request.h"
#include "platform/net/web_socket.h"
#include "platform/scene/engine.h"
#include "tests/support/support.h"

namespace platform {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

// Accepts one connection on a free loopback port and plays `script` on it, on a thread of its own.
class RawPeer {
public:
    explicit RawPeer(std::function<void(RawPeer&)> script) : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
        // The port stays zero here, so the system picks a free one. getsockname then writes the
        // real port back into the same struct, which is where port_ comes from.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(bind(listener_, generic, size) | listen(listener_, 1) | getsockname(listener_, generic, &size), 0);
        port_ = ntohs(address.sin_port);
        // The thread starts last because the script may call Url and the other members, which need
        // port_ to be set. The script is moved into the thread, so it lives as long as the thread
        // runs.
        thread_ = std::thread([this, script = std::move(script)] {
            connection_ = accept(listener_, nullptr, nullptr);
            // accept fails when the destructor shuts the listener down before anyone has
            // connected. The script is then not played at all.
            if (connection_ < 0) return;
            script(*this);
            close(connection_);
        });
    }
    ~RawPeer() {
        // Shutting the listener down wakes a thread still blocked in accept, which Join would
        // otherwise wait for forever. The descriptor is closed only after the join, so the thread
        // cannot use a number that has been handed out again. A script that is already running
        // must end by itself.
        shutdown(listener_, SHUT_RDWR);
        Join();
        close(listener_);
    }

    void Join() {
        if (thread_.joinable()) thread_.join();
    }
    std::string Url(const char* scheme) const { return Format("{0}://127.0.0.1:{1}/a?b=c", scheme, port_); }

    // MSG_NOSIGNAL turns a write to a connection the client has already dropped into an ignored
    // error. Without it the signal would end the whole test process.
    void Write(std::string_view bytes) const { send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // Blocks until `count` bytes have come. A shorter result means the client hung up, and a
    // failed recv, which returns -1, is clamped to an empty string. The loops below take an empty
    // result of Read(1) as the end of the connection.
    std::string Read(size_t count) const {
        std::string bytes(count, '\0');
        if (count > 0) bytes.resize(std::max<ssize_t>(recv(connection_, bytes.data(), count, MSG_WAITALL), 0));
        return bytes;
    }
    // Reads one byte at a time so that it stops exactly behind the blank line. Anything after the
    // head, such as a form body, stays in the socket for the next Read.
    std::string ReadHead() const {
        std::string head;
        for (std::string next; !head.ends_with("\r\n\r\n") && !(next = Read(1)).empty();) head += next;
        return head;
    }
    void WaitForHangUp() const {
        while (!Read(1).empty()) continue;
    }

    // Answers the opening handshake as RFC 6455 asks: the client's 24-character key is joined with
    // the fixed GUID, hashed with SHA-1 and sent back in Base64. A client that checks the answer
    // would refuse any other value.
    void AcceptWebSocket() const {
        const std::string head = ReadHead();
        const std::string field = "Sec-WebSocket-Key: ";
        const std::string key =
            head.substr(head.find(field) + field.size(), 24) + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
        unsigned char digest[SHA_DIGEST_LENGTH];
        // The 20 bytes of the digest become 28 Base64 characters and a terminating zero, 29 bytes
        // in all. EVP_EncodeBlock writes that zero, so the buffer can be formatted as a C string.
        unsigned char answer[32];
        EVP_EncodeBlock(answer, SHA1(ToBytes(key).data(), key.size(), digest), sizeof digest);
        Write(
            Format("HTTP/1.1 101 OK\r\nUpgrade: websocket\r\nConnection: upgrade\r\nSec-WebSocket-Accept: {0}\r\n\r\n",
                   reinterpret_cast<const char*>(answer)));
    }
    // The short data frames that come before the closing one.
    std::vector<std::string> ReadFramesUntilClose() const {
        std::vector<std::string> frames;
        // A client frame starts with two header bytes and, since clients must mask, four mask
        // bytes, hence 6. The low seven bits of the second byte are the length, which holds only
        // for payloads below 126 bytes.
        for (std::string head; (head = Read(6)).size() == 6;) {
            std::string data = Read(head[1] & 0x7f);
            // 0x88 is a final frame with the close opcode. Its payload has been read by now, so
            // nothing of it is left in the socket. No other opcode is looked at, and every other
            // frame counts as data.
            if (head[0] == '\x88') return frames;
            for (size_t i = 0; i < data.size(); ++i) data[i] ^= head[2 + i % 4];
            frames.push_back(data);
        }
        // The frames collected so far are dropped on purpose of the comparison: a test that
        // expects certain frames also fails when the closing frame is missing.
        return {"hung up without closing"};
    }

private:
    int listener_;
    int connection_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// Writes each callback of a socket into `events` as one line of text, so that a test can compare
// the whole order of events at once. Open only starts a connection. The events arrive while
// test::RunUntil runs, which is why the callbacks can still be attached after OpenSocket has
// returned.
class Sockets : public testing::Test {
protected:
    WebSocket& Open(const std::string& url) {
        WebSocket& socket = Network::Instance().OpenSocket(url);
        socket.onOpen = BindUnowned([this] { events.push_back("open"); });
        socket.onText = BindUnowned([this](WebSocket&, const std::string& text) { events.push_back("text " + text); });
        socket.onBinary =
            BindUnowned([this](WebSocket&, const std::string& data) { events.push_back("binary " + data); });
        socket.onError = BindUnowned([this](WebSocket&, const std::string& why) { events.push_back("error " + why); });
        socket.onClosed = BindUnowned([this](WebSocket&, uint16_t code, const std::string& message) {
            events.push_back(Format("closed {0} {1}", code, message));
        });
        return socket;
    }
    // Clears the record first, so one test can try several addresses in a row. The wait ends when
    // the newest entry is a close, and whatever came before it is part of the result.
    std::vector<std::string> EventsUntilClosed(const std::string& url) {
        events.clear();
        Open(url);
        EXPECT_THAT(events, ElementsAre()) << "an event came inside the call";
        EXPECT_TRUE(test::RunUntil([this] { return !events.empty() && events.back().starts_with("closed"); }));
        return events;
    }

    std::vector<std::string> events;
};

TEST_F(Sockets, AnOversizedMessageIsSkippedAndTheConnectionLivesOn) {
    Network::Instance().socketSettings.maxMessageBytes = 100;
    const test::LogCapture log;
    RawPeer peer([](RawPeer& self) {
        self.AcceptWebSocket();
        // 0x81 is a final text frame, and a length of 0x7e says that the real length follows in
        // two bytes: 0x8000, or 32768, far above the limit of 100. The s suffix keeps the zero
        // byte, at which a plain C string would end.
        self.Write("\x81\x7e\x80\x00"s + std::string(0x8000, 'x'));
        // "hello" comes in two fragments: 0x01 opens a text message without ending it, and 0x80 is
        // the final continuation. The close frame carries five bytes, the code 0x03e9 (1001) and
        // "bye". "bye" is a literal of its own because the hex escape before it would swallow its
        // "b".
        self.Write("\x01\x02he\x80\x03llo"s + "\x82\x02ok" + "\x88\x05\x03\xe9" + "bye");
        // Waiting for the client's own close keeps the connection open until the client has
        // handled everything above.
        self.ReadFramesUntilClose();
    });
    EXPECT_THAT(EventsUntilClosed(peer.Url("ws")), ElementsAre("open", "text hello", "binary ok", "closed 1001 bye"));
    EXPECT_TRUE(log.Contains("Dropped a message of 32768 bytes"));
}

TEST_F(Sockets, EveryFailureIsOneErrorThatNamesTheServerAndTheCauseAndThenTheClose) {
    // Both limits are shortened because the silent peers below never answer, and each of those
    // attempts has to run into its timeout.
    Network::Instance().socketSettings.connectTimeout = Network::Instance().socketSettings.requestTimeout = 0.3f;
    // The line ends in a space because the close message is empty. 1006 is the code for a
    // connection that ended without a close frame, so it is never received from a server.
    const auto failsWith = [](const std::string& reason) {
        return ElementsAre("error Cannot connect to " + reason, "closed 1006 ");
    };
    const auto silence = [](RawPeer& self) { self.WaitForHangUp(); };

    // The temporary peer is destroyed at the end of this statement. Its port was free a moment ago
    // and nobody listens on it now, so connecting is refused.
    const std::string abandonedUrl = RawPeer(silence).Url("ws");
    EXPECT_THAT(EventsUntilClosed(abandonedUrl), failsWith(abandonedUrl + ": refused"));
    // The top-level domain "invalid" is reserved and does not resolve.
    EXPECT_THAT(EventsUntilClosed("ws://no-such-host.invalid/"),
                failsWith("ws://no-such-host.invalid/: host not found"));
    EXPECT_THAT(EventsUntilClosed("http://127.0.0.1/"), failsWith("http://127.0.0.1/: not a WebSocket address"));
    // Both peers accept the TCP connection and then say nothing. With ws the client is connected
    // and waits for the handshake's answer. With wss the TLS exchange is still outstanding, so the
    // same silence counts as connecting.
    RawPeer silentPlain(silence), silentSecure(silence);
    EXPECT_THAT(EventsUntilClosed(silentPlain.Url("ws")),
                failsWith(silentPlain.Url("ws") + ": timed out in the handshake"));
    EXPECT_THAT(EventsUntilClosed(silentSecure.Url("wss")),
                failsWith(silentSecure.Url("wss") + ": timed out while connecting"));
}

TEST_F(Sockets, ABrokenFrameOrALostPeerEndsTheConnection) {
    // The peer hangs up after the garbage too, which may come first.
    for (const std::string& lastBytes : {"\xff\xff garbage"s, ""s}) {
        RawPeer peer([&](RawPeer& self) {
            self.AcceptWebSocket();
            // The first 0xff sets all reserved bits and an unknown opcode, so no valid frame can
            // start with it. With an empty string the script simply ends, and the peer closes the
            // connection right after the handshake.
            self.Write(lastBytes);
        });
        // After garbage only this prefix is certain, because the client may notice the bad frame
        // or the hang-up first. Without garbage the cause is known and is checked too.
        const std::string lost = "error Lost the connection to " + peer.Url("ws") + ": ";
        EXPECT_THAT(
            EventsUntilClosed(peer.Url("ws")),
            ElementsAre("open", StartsWith(lastBytes.empty() ? lost + "closed by the server" : lost), "closed 1006 "));
    }
}

TEST_F(Sockets, FramesWrittenAtQuitGoOutBeforeTheClose) {
    // Declared before the peer, since the peer's thread writes to it and is joined when the peer
    // is destroyed.
    std::vector<std::string> received;
    RawPeer peer([&](RawPeer& self) {
        self.AcceptWebSocket();
        received = self.ReadFramesUntilClose();
    });
    WebSocket& socket = Open(peer.Url("ws"));
    ASSERT_TRUE(test::RunUntil([&] { return socket.IsOpen(); }));
    for (const char* text : {"one", "two", "three"}) socket.Send(FrameKind::Text, text);
    // No frame is run between Send and this call, so the shutdown itself has to get the three
    // texts out and then the close frame.
    Engine::Shutdown();
    // The join comes before `received` is read, as the peer's thread fills it.
    peer.Join();
    EXPECT_THAT(received, ElementsAre("one", "two", "three"));
}

TEST(ConnectionReports, TellAFailureOnceAndAgainOnlyWhenItsCauseChangesOrTheConnectionComesBack) {
    std::vector<std::string> lines;
    ConnectionReport report([&](const std::string& line) { lines.push_back(line); });
    const std::string a = "ws://a/", b = "ws://b/";
    // Three equal failures make one line but still count as three. With the "host not found"
    // below, the same address reaches four, the number named when it opens again. The two
    // addresses are counted apart, so b reports a single failure.
    for (int i = 0; i < 3; ++i) report.Failed(a, "Cannot connect to ws://a/: refused");
    report.Failed(b, "Cannot connect to ws://b/: refused");
    report.Opened(b);
    report.Failed(a, "Cannot connect to ws://a/: host not found");
    report.Opened(a);
    // The second Opened follows no failure and adds no line.
    report.Opened(a);
    report.Failed(a, "Lost the connection to ws://a/: closed by the server");
    // This text was already told at the start, but it differs from the failure just before it, so
    // it is told again.
    report.Failed(a, "Cannot connect to ws://a/: refused");
    EXPECT_THAT(
        lines,
        ElementsAre("Cannot connect to ws://a/: refused", "Cannot connect to ws://b/: refused",
                    "Connected to ws://b/ again, after 1 failure", "Cannot connect to ws://a/: host not found",
                    "Connected to ws://a/ again, after 4 failures",
                    "Lost the connection to ws://a/: closed by the server", "Cannot connect to ws://a/: refused"));
}

TEST_F(Sockets, TheReportHearsOfRepeatedFailuresOnceAndOfAServerThatCloses) {
    std::vector<std::string> lines;
    Network::Instance().ReportConnections([&](const std::string& line) { lines.push_back(line); });
    // The peer is gone after this statement, so the three attempts below are all refused.
    const std::string refusedUrl = RawPeer([](RawPeer&) {}).Url("ws");
    for (int i = 0; i < 3; ++i) EventsUntilClosed(refusedUrl);
    RawPeer closing([](RawPeer& self) {
        self.AcceptWebSocket();
        // A close frame with code 1001 and the reason "bye". The socket sees an orderly close
        // without an error, while the report calls it a lost connection and puts the reason in
        // brackets. The first successful opening is not reported, as no failure of this address
        // came before it.
        self.Write("\x88\x05\x03\xe9"s + "bye");
        self.ReadFramesUntilClose();
    });
    EXPECT_THAT(EventsUntilClosed(closing.Url("ws")), ElementsAre("open", "closed 1001 bye"));
    EXPECT_THAT(lines, ElementsAre("Cannot connect to " + refusedUrl + ": refused",
                                   "Lost the connection to " + closing.Url("ws") + ": closed by the server (bye)"));
}

TEST_F(Sockets, ASocketClosedByThisSideIsNoFailure) {
    std::vector<std::string> lines;
    Network::Instance().ReportConnections([&](const std::string& line) { lines.push_back(line); });
    RawPeer peer([](RawPeer& self) {
        self.AcceptWebSocket();
        self.ReadFramesUntilClose();
        // The peer answers the client's close frame with one of its own, code 0x03e8 (1000), so
        // that the closing handshake is completed.
        self.Write("\x88\x02\x03\xe8"s);
    });
    WebSocket& socket = Open(peer.Url("ws"));
    ASSERT_TRUE(test::RunUntil([&] { return socket.IsOpen(); }));
    socket.Close();
    ASSERT_TRUE(test::RunUntil([this] { return !events.empty() && events.back().starts_with("closed"); }));
    EXPECT_THAT(lines, ElementsAre());
}

// Runs frames until the request is finished. Like a socket, a request must not be finished inside
// the call that made it, even if it fails at once.
HttpResponse Await(const std::shared_ptr<WebRequest>& request) {
    EXPECT_FALSE(request->IsDone());
    EXPECT_TRUE(test::RunUntil([&] { return request->IsDone(); }));
    return request->Response();
}

TEST(WebRequests, PostsAnEncodedFormAndReadsAnErrorsText) {
    // The field's name is empty, so the form starts with "=". The value {"a" & then has its brace,
    // quotes, space and ampersand escaped, the space as %20 and not as a plus sign.
    const std::string form = "=%7B%22a%22%20%26";
    std::string request;
    RawPeer peer([&](RawPeer& self) {
        request = self.ReadHead();
        // The head ends at the blank line, so the body has to be fetched separately, with exactly
        // as many bytes as the expected form has.
        request += self.Read(form.size());
        self.Write("HTTP/1.1 404 No\r\nContent-Length: 4\r\n\r\ngone");
    });
    const HttpResponse response = Await(WebRequest::Post(peer.Url("http"), {{"", R"({"a" &)"}}));
    // The peer's thread writes `request`, so it must have ended before the string is read.
    peer.Join();
    EXPECT_THAT(request, StartsWith("POST /a?b=c "));
    EXPECT_THAT(request, EndsWith(form));
    EXPECT_TRUE(response.IsHttpError());
    EXPECT_EQ(response.body, "gone");
}

TEST(WebRequests, ASlowCutRefusedOrOversizedAnswerIsANetworkErrorThatSaysWhy) {
    const auto answering = [](std::string answer) {
        // The answer is copied into the script, because the parameter is gone by the time the
        // peer's thread plays it.
        return [answer](RawPeer& self) {
            self.ReadHead();
            self.Write(answer);
        };
    };
    RawPeer slow([](RawPeer& self) { self.WaitForHangUp(); });
    // Nine bytes are promised and four are sent before the connection closes, so the body is cut
    // short.
    RawPeer cut(answering("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf"));
    RawPeer large(answering("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nlarge"));
    const std::string abandonedUrl = RawPeer([](RawPeer&) {}).Url("http");
    EXPECT_THAT(Await(WebRequest::Get(slow.Url("http"), 0.2f)).error, StartsWith("timed out ("));
    EXPECT_THAT(Await(WebRequest::Get(cut.Url("http"))).error, StartsWith("closed by the server ("));
    EXPECT_THAT(Await(WebRequest::Get(abandonedUrl)).error, testing::MatchesRegex("refused \\(.*127.0.0.1.*\\)"));
    // The body of five bytes is complete but exceeds the limit of four.
    EXPECT_TRUE(Await(WebRequest::Send({.url = large.Url("http"), .maxBodyBytes = 4})).IsNetworkError());
}

TEST(WebRequests, ALocalFileIsReadOnlyWhenAskedFor) {
    WriteFile(Folders::Data() / "secret", "text");
    const std::string url = "file://" + (Folders::Data() / "secret").string();
    // A web server must not be able to lead a request to a local file. That holds even when the
    // request allows local files, since the permission covers only the address the caller gave.
    RawPeer redirect([&](RawPeer& self) {
        self.ReadHead();
        self.Write("HTTP/1.1 302 Moved\r\nContent-Length: 0\r\nLocation: " + url + "\r\n\r\n");
    });
    EXPECT_TRUE(Await(WebRequest::Get(url)).IsNetworkError());
    EXPECT_TRUE(Await(WebRequest::Send({.url = redirect.Url("http"), .allowLocalFile = true})).IsNetworkError());
    EXPECT_EQ(Await(WebRequest::Send({.url = url, .allowLocalFile = true})).body, "text");
}

}  // namespace
}  // namespace platform
