/*
 * Runs the server behind real sockets, with and without TLS, and inside the process, and checks
 * what a client gets in each case. Wire is the client for the socket tests: it opens a transport,
 * packs JSON into frames and waits for one event at a time. Certificates and reference ciphertext
 * come from the openssl command, so that the code is measured against something other than itself.
 * The checks of names depend on how the machine resolves localhost, and one test therefore starts
 * this same program again in namespaces with another hosts file.
 */
#include <netdb.h>
#include <sys/wait.h>
#include <zlib.h>

#include <cstdio>
#include <iostream>

#include "platform/base/build_settings.h"
#include "platform/base/text.h"
#include "platform/net/network.h"
#include "platform/net/web_socket.h"
#include "sandbox/server/hosts/in_process_server.h"
#include "sandbox/server/hosts/socket_host.h"
#include "sandbox/server/wire/codecs.h"
#include "tests/sandbox/server/server_fixture.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;
using platform::SocketEvent;

// The same aid at each login leads back to the same player, which the restart test relies on to
// find its credit again.
constexpr const char* kLogin = R"({"type": "C2S_reg_login", "data": {"crypt_info": {"aid": "phone"}}})";

// The client's end of a real connection.
class Wire {
public:
    // The scheme of the URL also settles the frame format: the flag goes to PackFrame() and
    // UnpackFrame() alike, and both ends must agree on it.
    explicit Wire(const std::string& url, const fs::path& trusted = {})
        : isSecure_(url.starts_with("wss:")),
          transport_(platform::OpenSocketTransport(url, {.trustedCertificates = trusted})) {}

    SocketEvent Next() {
        std::optional<SocketEvent> event;
        // Once an event is held, `event ||` keeps Poll() from being called again, which could
        // replace it with a later one. If the wait ends with nothing, value() throws and the test
        // fails.
        test::RunUntil([&] { return event || (event = transport_->Poll()); });
        return event.value();
    }

    // Sends the bytes as they are, so that tests can also send frames that PackFrame() would not
    // make.
    void SendRaw(const Frame& frame) {
        transport_->Send(frame.isText ? platform::FrameKind::Text : platform::FrameKind::Binary, frame.bytes);
    }
    void Send(const std::string& json) { SendRaw(PackFrame("any", json, isSecure_)); }
    // Takes the very next event as the answer, so no earlier event may be left unread: tests call
    // Next() for the opening first. Anything but a text or binary frame is reported as a failure
    // and gives an empty Json.
    Json Ask(const std::string& json) {
        Send(json);
        const SocketEvent event = Next();
        const bool isText = event.kind == SocketEvent::Kind::Text;
        if (!isText && event.kind != SocketEvent::Kind::Binary) {
            ADD_FAILURE() << "No answer to " << json << ": " << event.data;
            return {};
        }
        return Json::Parse(UnpackFrame({event.data, isText}, isSecure_));
    }

private:
    bool isSecure_;
    std::unique_ptr<platform::SocketTransport> transport_;
};

platform::HttpResponse Download(const std::string& url) {
    const auto http = platform::MakeHttpTransport();
    const auto transfer = http->Start({.url = url});
    std::optional<platform::HttpResponse> response;
    test::RunUntil([&] { return response || (response = transfer->Poll()); });
    return response.value();
}

// The folder must have no single quote in its path, as the shell gets it between such quotes.
// ASSERT_EQ leaves only this function, so after a failure the caller goes on without the files.
void RunOpenSsl(const fs::path& folder, const std::string& arguments) {
    ASSERT_EQ(std::system(("cd '" + folder.string() + "' && openssl " + arguments + " 2>/dev/null").c_str()), 0);
}

ListenOptions SelfSigned(const fs::path& folder) {
    RunOpenSsl(folder,
               "req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj /CN=test "
               "-addext subjectAltName=IP:127.0.0.1 -out cert.pem -keyout key.pem");
    return {.certificate = folder / "cert.pem", .privateKey = folder / "key.pem"};
}

// The addresses that a client finds for the name, in its order, an IPv6 one in brackets.
std::vector<std::string> Resolve(const char* name) {
    // Without a socket type, getaddrinfo() may list an address once for each type; AF_UNSPEC asks
    // for IPv4 and IPv6 together.
    const addrinfo hints{.ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    EXPECT_EQ(getaddrinfo(name, nullptr, &hints, &found), 0) << name;
    std::vector<std::string> addresses;
    for (const addrinfo* each = found; each; each = each->ai_next) {
        char text[NI_MAXHOST];
        getnameinfo(each->ai_addr, each->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
        const std::string address = each->ai_family == AF_INET6 ? "[" + std::string(text) + "]" : text;
        // A hosts file can name an address twice. The first mention stays in its place, as the
        // order tells which address a client tries first.
        if (std::ranges::find(addresses, address) == addresses.end()) addresses.push_back(address);
    }
    freeaddrinfo(found);
    return addresses;
}

struct Ran {
    int status;
    std::string output;
};

// The status that the shell ends with, and what it wrote to its standard output.
Ran RunShell(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, "popen failed"};
    std::string output;
    char chunk[4096];
    while (const std::size_t size = std::fread(chunk, 1, sizeof chunk, pipe)) output.append(chunk, size);
    // pclose() gives a wait status, not an exit code. A shell ended by a signal has no exit code
    // and counts as -1, the same as a failed popen().
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// What a failed command said first, which names the cause; or its status when it said nothing.
std::string FirstLine(std::string_view output, int status) {
    const std::size_t start = output.find_first_not_of(" \t\n");
    if (start == std::string_view::npos) return "status " + std::to_string(status);
    // For "\nab\ncd" the start is 1 and the next line break is at 3, which gives the 2 characters
    // "ab". With no further line break the length comes out huge and substr() stops at the end of
    // the text.
    return std::string(output.substr(start, output.find('\n', start) - start));
}

std::string Hex(std::string_view bytes) {
    std::string text;
    // The bytes are read as unsigned, since a negative char would give a negative index. 0xa3
    // becomes "a3": 0xa3 >> 4 is 10 and 0xa3 & 15 is 3.
    for (const unsigned char byte : bytes) text += {"0123456789abcdef"[byte >> 4], "0123456789abcdef"[byte & 15]};
    return text;
}

TEST(SocketHostTest, EverythingIsKeptAcrossARestartOnBothKindsOfSocket) {
    for (const bool isSecure : {false, true}) {
        const test::TempFolder folder;
        const ListenOptions options = isSecure ? SelfSigned(folder.Path()) : ListenOptions{};
        for (int run = 0; run < 2; ++run) {
            // The order of these three matters: they go in reverse, so the client leaves first,
            // then the host, and last the server that the host refers to.
            GameServer server(TestOptions(folder.Path()));
            const SocketHost host(server, options);
            Wire wire(host.Url(), options.certificate);
            ASSERT_EQ(wire.Next().kind, SocketEvent::Kind::Opened);

            const Json login = Granted(wire.Ask(kLogin));
            // The first run finds 0 and no level. The second finds the 25 and the 7 that the first
            // one left in the folder, although nobody waited for an answer to the preferences.
            EXPECT_EQ(login["basic"]["credit"], run * 25);
            EXPECT_EQ(login["preferences"]["level"], run == 0 ? Json() : Json(7));
            Granted(wire.Ask(R"({"type": "C2S_update_credit", "data": {"change": 25}})"));
            // Both sides stop right behind this, as they do when the player quits.
            wire.Send(R"({"type": "C2S_preferences", "data": {"level": 7}})");
        }
    }
}

TEST(SocketHostTest, TheTablesComeByHttpOrInsideTheAnswer) {
    GameServer server(TestOptions());
    const SocketHost host(server);
    Wire wire(host.Url());
    wire.Next();
    const std::string url = Granted(wire.Ask(kLogin))["game_settings_url"].AsText();
    // The body is the encrypted tables written as Base64, so it is undone in the opposite order.
    EXPECT_EQ(Decrypt(FromBase64(Download(url).body)), kTestTables);
    EXPECT_EQ(Download(url + "x").code, 404);

    // A player who talks to the server without a socket gets the tables in the answer itself,
    // zipped, in place of a URL.
    const std::string zip =
        FromBase64(Granted(ScriptedPlayer(server, "phone").Login())["game_settings_info"]["zip"].AsText());
    std::string tables(1000, ' ');
    // The size goes in as the room in the buffer and comes back as the number of bytes written, by
    // which the padding is cut off below.
    uLongf size = tables.size();
    uncompress(reinterpret_cast<Bytef*>(tables.data()), &size, reinterpret_cast<const Bytef*>(zip.data()), zip.size());
    EXPECT_EQ(tables.substr(0, size), kTestTables);
}

TEST(SocketHostTest, BadFramesAreDroppedAndTheConnectionGoesOn) {
    GameServer server(TestOptions());
    const SocketHost host(server);
    Wire wire(host.Url());
    wire.Next();
    const Json before = Granted(wire.Ask(kLogin))["preferences"];

    // Eight that can't be read, twice, with a readable frame between them: the cut-off is for frames in a row.
    const std::string save = R"({"type": "C2S_preferences", "data": {"a": )";
    // The cut-off is at 10 in a row. Two rounds of 8 make 16, so the connection lives through the
    // second round only because the heartbeat between them starts the count anew.
    for (int round = 0; round < 2; ++round) {
        // In turn: an empty frame; one whose first byte announces 32 bytes where 5 follow; one
        // whose contents give no JSON; and well-formed JSON sent as text, which a connection
        // without TLS does not take.
        for (const Frame& frame :
             {Frame{""}, Frame{"\x20short"}, Frame{"\x01-not whole blocks"}, Frame{save + "1}}", true}})
            wire.SendRaw(frame);
        // These are packed properly and fail later: JSON that is not an object, JSON that breaks
        // off, arrays nested 50,000 deep, and a text that alone fills the largest frame allowed.
        for (const std::string& text :
             {std::string("[1]"), save, save + std::string(50'000, '[') + std::string(50'000, ']') + "}}",
              save + '"' + std::string(GameServer::kMaxFrameSize, 'x') + "\"}}"}) {
            wire.Send(text);
        }
        // The next event must be the heartbeat's answer, so this also shows that none of the
        // frames before it was answered.
        EXPECT_EQ(wire.Ask(R"({"type": "C2S_heartbeat"})")["type"], "S2C_heartbeat") << "round " << round;
    }
    // Several of the dropped frames were saves of "a"; had one slipped through, the preferences
    // would differ.
    EXPECT_EQ(server.Preferences(1), before);

    server.DropConnections();
    EXPECT_THAT(wire.Next().kind, testing::AnyOf(SocketEvent::Kind::Failed, SocketEvent::Kind::Closed));
}

TEST(SocketHostTest, APeerThatSendsOnlyUnreadableFramesIsCutOffAfterAFew) {
    GameServer server(TestOptions());
    const SocketHost host(server);
    const test::LogCapture log;
    Wire wire(host.Url());
    ASSERT_EQ(wire.Next().kind, SocketEvent::Kind::Opened);
    // Far more than the limit, so that plenty are still on their way when the server hangs up. The
    // count of exactly 10 below shows that those are not read any more.
    for (int i = 0; i < 30'000; ++i) wire.SendRaw(Frame{"\x01-not whole blocks"});
    // Only Closed ends the loop, so a connection that merely failed does not pass for the cut-off.
    SocketEvent event;
    while ((event = wire.Next()).kind != SocketEvent::Kind::Closed) continue;

    const auto dropped = std::ranges::count_if(log.Lines(), [](const std::string& line) {
        return line.find("[Server]Dropped an unreadable frame") != std::string::npos;
    });
    EXPECT_EQ(dropped, 10);
    EXPECT_TRUE(log.Contains("[Server]Closed the connection of 127.0.0.1:"));
    EXPECT_TRUE(log.Contains("after 10 frames in a row that could not be read"));
}

TEST(SocketHostTest, AnUntrustedCertificateAndATakenPortAreRefused) {
    const test::TempFolder folder;
    GameServer server(TestOptions());
    const SocketHost host(server, SelfSigned(folder.Path()));
    // No trusted certificate is given here, so the self-signed one must be turned down.
    EXPECT_EQ(Wire(host.Url()).Next().kind, SocketEvent::Kind::Failed);
    EXPECT_THROW(SocketHost(server, {.port = host.Port()}), platform::Error);
}

TEST(SocketHostTest, ANameIsHeardOnEachOfItsAddressesOnOnePort) {
    GameServer server(TestOptions());
    // No port is asked for, so the host picks one, and that one has to serve each address of the
    // name.
    const SocketHost named(server, {.host = "localhost"});
    const std::string port = std::to_string(named.Port());
    EXPECT_EQ(named.Url(), "ws://localhost:" + port + "/");
    for (const std::string& address : Resolve("localhost")) {
        Wire wire("ws://" + address + ":" + port + "/");
        ASSERT_EQ(wire.Next().kind, SocketEvent::Kind::Opened) << address;
        EXPECT_TRUE(Granted(wire.Ask(kLogin))["uid"].IsText()) << address;
        // Read by the check below that runs this under another hosts file.
        std::cout << "localhost is heard on " << address << ":" << port << std::endl;
    }

    // A port taken on one of the addresses is refused, with that address when there are several, and leaves the
    // others free.
    std::optional<SocketHost> numbered(std::in_place, server, ListenOptions{.host = "127.0.0.1"});
    // This host is held in an optional so that its port can be given up in the middle of the test.
    const std::string taken = std::to_string(numbered->Port());
    const ListenOptions onTheTakenPort{.host = "localhost", .port = numbered->Port()};
    try {
        SocketHost(server, onTheTakenPort);
        ADD_FAILURE() << "Listened on a taken port";
    } catch (const platform::Error& refusal) {
        // The address is added only where localhost has several; with a single one the message
        // ends at the cause.
        EXPECT_EQ(refusal.what(), "Can't listen on localhost:" + taken + ": Address already in use" +
                                      (Resolve("localhost").size() > 1 ? " on 127.0.0.1:" + taken : ""));
    }
    numbered.reset();
    // The same options work once the port is free. This would fail if the refused attempt had kept
    // the port on another address of localhost.
    EXPECT_EQ(SocketHost(server, onTheTakenPort).Port(), onTheTakenPort.port);
}

// Where IPv6 is off, localhost may still be named ::1 as well: it is heard on the address that the machine has. The
// address by itself is refused, written as everywhere else.
TEST(SocketHostTest, ANameIsHeardWhereTheMachineLacksOneOfItsAddresses) {
    GameServer server(TestOptions());
    const SocketHost named(server, {.host = "localhost"});
    const std::string port = std::to_string(named.Port());
    Wire wire("ws://127.0.0.1:" + port + "/");
    ASSERT_EQ(wire.Next().kind, SocketEvent::Kind::Opened);
    EXPECT_TRUE(Granted(wire.Ask(kLogin))["uid"].IsText());
    std::cout << "localhost is heard on 127.0.0.1:" << port << std::endl;

    const fs::path ipv6Off = "/proc/sys/net/ipv6/conf/lo/disable_ipv6";
    // The kernel's file ends in a line break, hence "1\n". Where IPv6 is on, ::1 can be listened
    // on and the rest does not apply.
    if (!fs::exists(ipv6Off) || platform::ReadFile(ipv6Off) != "1\n") return;
    try {
        SocketHost(server, {.host = "::1"});
        ADD_FAILURE() << "Listened on ::1 with IPv6 off";
    } catch (const platform::Error& refusal) {
        // The port reads 0 because none was asked for and none was ever assigned.
        EXPECT_STREQ(refusal.what(), "Can't listen on [::1]:0: Cannot assign requested address");
    }
}

// Debian's own hosts file names localhost as ::1 as well; the checks of names run again under such a file, in a
// mount namespace of their own, and once more in a network namespace with IPv6 off.
TEST(SocketHostTest, TheChecksOfNamesHoldWhereLocalhostIsAlsoIpv6) {
    const test::TempFolder folder;
    const fs::path hosts = folder.Path() / "hosts";
    // The file is only laid over /etc/hosts inside a mount namespace, so the machine's own stays
    // as it is.
    platform::WriteFile(hosts, "127.0.0.1\tlocalhost\n::1\tlocalhost ip6-localhost ip6-loopback\n");
    const std::string mount = "mount --bind '" + hosts.string() + "' /etc/hosts";
    // The link is read here, because inside the shell /proc/self would be another process.
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const struct {
        // Ends inside an open double quote, so that more commands can be added; whoever runs it
        // has to close the quote.
        std::string setUp;
        std::vector<std::string> tests;
        std::vector<std::string> heard;
    } cases[] = {
        {"unshare -m sh -c \"" + mount,
         {"ANameIsHeardOnEachOfItsAddressesOnOnePort",
          "ACertificateForBothNamesWorksAndAFailedHandshakeIsLoggedWithTheClientAndTheCause"},
         {"[::1]", "127.0.0.1"}},
        {"unshare -m -n sh -c \"" + mount + " && ip link set lo up && echo 1 >/proc/sys/net/ipv6/conf/lo/disable_ipv6",
         {"ANameIsHeardWhereTheMachineLacksOneOfItsAddresses"},
         {"127.0.0.1"}},
    };
    std::vector<std::string> causes;
    for (const auto& namespaces : cases) {
        // The set-up is tried by itself first, so that a machine that forbids namespaces leads to
        // a skip and not to a failure. Its namespaces end with the shell, which is why the real
        // command sets everything up again.
        if (const Ran setUp = RunShell(namespaces.setUp + "\" 2>&1"); setUp.status != 0) {
            const std::string cause = FirstLine(setUp.output, setUp.status);
            // Both cases often fail for the same reason, which is then named once.
            if (std::ranges::find(causes, cause) == causes.end()) causes.push_back(cause);
            continue;
        }
        // Prints the hosts file in force, so that a failure below shows which names were used.
        std::string command = namespaces.setUp + " && cat /etc/hosts";
        for (const std::string& name : namespaces.tests)
            command += " && '" + self + "' --gtest_filter=SocketHostTest." + name;
        const Ran ran = RunShell(command + "\" 2>&1");
        EXPECT_EQ(ran.status, 0) << ran.output;
        // A status of 0 does not tell which addresses were tried; the lines that the inner tests
        // print do.
        for (const std::string& address : namespaces.heard)
            EXPECT_THAT(ran.output, testing::HasSubstr("localhost is heard on " + address + ":")) << namespaces.setUp;
    }
    // Comes after the loop, so a case whose set-up worked has been checked in full even when the
    // other is skipped.
    if (!causes.empty())
        GTEST_SKIP() << "localhost as ::1 goes partly unchecked: the set-up failed: " << platform::Join(causes, "; ");
}

// The certificate that the README has a newcomer make, for the address and the name of the machine.
TEST(SocketHostTest, ACertificateForBothNamesWorksAndAFailedHandshakeIsLoggedWithTheClientAndTheCause) {
    const test::TempFolder folder;
    RunOpenSsl(folder.Path(),
               "req -x509 -newkey rsa:2048 -nodes -days 365 -subj /CN=localhost "
               "-addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout key.pem -out cert.pem");
    const fs::path certificate = folder.Path() / "cert.pem";
    GameServer server(TestOptions());
    const ListenOptions byName{
        .host = "localhost", .certificate = certificate, .privateKey = folder.Path() / "key.pem"};
    const SocketHost named(server, byName);
    // Same certificate and key under the other name; with no port set, this host gets one of its
    // own.
    ListenOptions byAddress = byName;
    byAddress.host = "127.0.0.1";
    const SocketHost numbered(server, byAddress);
    const std::string port = std::to_string(named.Port());
    ASSERT_EQ(named.Url(), "wss://localhost:" + port + "/");
    for (const SocketHost* host : {&named, &numbered}) {
        Wire wire(host->Url(), certificate);
        ASSERT_EQ(wire.Next().kind, SocketEvent::Kind::Opened) << host->Url();
        EXPECT_TRUE(Granted(wire.Ask(kLogin))["uid"].IsText());
    }

    // First a TLS client that was given no certificate to trust, then a client without TLS on the
    // TLS port. Each side has to name the cause in its own words.
    const struct {
        std::string url;
        fs::path trusted;
        std::string client;
        std::string server;
    } cases[] = {
        {named.Url(), {}, "certificate not trusted (self-signed certificate)", "does not trust this certificate"},
        {"ws://localhost:" + port + "/", certificate, "closed by the server", "does not speak TLS"},
    };
    for (const auto& failure : cases) {
        // A new capture for each case, so that a line of the first cannot satisfy the second.
        const test::LogCapture log;
        const SocketEvent event = Wire(failure.url, failure.trusted).Next();
        EXPECT_EQ(event.kind, SocketEvent::Kind::Failed);
        EXPECT_THAT(event.data, testing::EndsWith(failure.client));
        // The server may write its line after the client has already seen the failure, so this
        // waits for it.
        EXPECT_TRUE(test::RunUntil([&] { return log.Contains(failure.server); })) << failure.url;
        EXPECT_TRUE(log.Contains("[Server]The TLS handshake with " + Resolve("localhost").front() + ":"))
            << failure.url;
    }
}

TEST(EnvelopeTest, MatchesWhatTheOpenSslCommandMakes) {
    const test::TempFolder folder;
    const std::string json = R"({"type":"S2C_heartbeat"})";
    // The JSON has 24 bytes, and 8 zero bytes fill it up to 32, two whole AES blocks. That is
    // needed because -nopad keeps openssl from adding padding of its own.
    platform::WriteFile(folder.Path() / "plain", json + std::string(32 - json.size(), '\0'));
    RunOpenSsl(folder.Path(), "enc -aes-128-cbc -nopad -in plain -out sealed -K " +
                                  Hex(platform::build_settings::kAesKey) + " -iv " +
                                  Hex(platform::build_settings::kAesIv));
    const std::string sealed = platform::ReadFile(folder.Path() / "sealed");

    // The first byte is the length of what precedes the ciphertext: 3, then "xyz", which is
    // skipped. The zero bytes at the end must be gone from the result.
    EXPECT_EQ(UnpackFrame({"\x03xyz" + sealed}, false), json);
    const std::string ours = PackFrame("S2C_heartbeat", json, false).bytes;
    EXPECT_EQ(ours[0], 32);
    // One length byte and the 32 bytes it announces put the ciphertext at 1 + 32 = 33.
    EXPECT_EQ(ours.substr(33), sealed);
}

TEST(InProcessServerTest, AnswersOnTheNextFrameWithTheBakedTables) {
    // While this lives, sockets opened through Network reach it, so the address below is never
    // looked up.
    InProcessServer server;
    std::vector<Json> answers;
    const platform::Handle<platform::WebSocket> socket =
        platform::Network::Instance().OpenSocket("wss://anywhere.example/");
    // The callbacks hold references to locals of this test, which must outlive the socket's use of
    // them.
    socket->onOpen = platform::BindUnowned([&] { socket->Send(platform::FrameKind::Text, kLogin); });
    socket->onText = platform::BindUnowned(
        [&](platform::WebSocket&, const std::string& text) { answers.push_back(Json::Parse(text)); });

    // The first frame opens the socket and sends the login; its answer arrives only with the
    // second.
    test::RunFrames(1);
    EXPECT_EQ(answers.size(), 0u);
    test::RunFrames(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_GT(Granted(answers[0])["conf"]["invite"]["invited_credit"].AsInt(), 0);

    // A silent server leaves the heartbeat unanswered, so the count stays at 1. The handle does
    // not keep the dropped socket alive and turns empty once it is gone.
    server->ChangeRules([](Rules& rules) { rules.isSilent = true; });
    socket->Send(platform::FrameKind::Text, R"({"type": "C2S_heartbeat"})");
    server->DropConnections();
    test::RunFrames(2);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_FALSE(socket);
}

}  // namespace
}  // namespace sandbox
