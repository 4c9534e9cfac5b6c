// The client's messages against the local server, over real sockets.
#include <cstdlib>

#include "game/config/tables/reward_tables.h"
#include "sandbox/server/game_server.h"
#include "sandbox/server/hosts/socket_host.h"
#include "tests/game/services/services_fixture.h"

namespace tarvok {
namespace {

using platform::Network;

// Replaces the fake socket of the base fixture with real ones and runs a sandbox server in the
// same process, so both ends advance while the test runs frames.
class Loopback : public ServicesFixture {
protected:
    // The base constructor has already run, so clearing the factory here undoes the fake one
    // before any connection is made.
    Loopback() { Network::Instance().SetSocketFactory(nullptr); }

    // A new self-signed certificate for that name, such as "IP:127.0.0.1".
    sandbox::ListenOptions Secure(const std::string& name) {
        // The file names are fixed, so a second call in the same test overwrites the certificate
        // and key of the first.
        const sandbox::ListenOptions options{.certificate = folder.Path() / "cert.pem",
                                             .privateKey = folder.Path() / "key.pem"};
        const std::string command = Format(
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
            "-addext subjectAltName={0} -out '{1}' -keyout '{2}' 2>/dev/null",
            name, options.certificate.string(), options.privateKey.string());
        // The openssl program must be on the path. Its error text is discarded, so the exit code
        // is the only sign of trouble.
        EXPECT_EQ(std::system(command.c_str()), 0);
        return options;
    }
    static void Trust(const std::filesystem::path& certificate) {
        Network::Instance().socketSettings.trustedCertificates = certificate;
    }

    // Waits for the attempt to end, whether it succeeded or not, and then reports which it was.
    bool Opens(const std::string& url) {
        net.Connect(url);
        EXPECT_TRUE(test::RunUntil([this] { return !net.isConnecting; }));
        return net.isConnected;
    }

    void LogInTo(const sandbox::SocketHost& host) {
        // The flag is static and may still be true from an earlier login; without this reset the
        // wait below would end before the server had answered.
        AppGlobal::IsLoginSucceed = false;
        ASSERT_TRUE(Opens(host.Url()));
        C2S_reg_login request;
        request.Data().crypt_info.emplace({.aid = Channel::Current().aid(), .umid = Channel::Current().umid()});
        request.Data().extra_fields = {"invite_wakeup", "invite"};
        ASSERT_TRUE(net.ImmediateSend(request));
        ASSERT_TRUE(test::RunUntil([] { return AppGlobal::IsLoginSucceed; }));
        prefs.InitPreferences();
    }

    // Saves through one server, destroys it, and logs in to a second one on the same data folder.
    // Whatever is found then must have come from disk.
    void ExpectEverythingKeptOverARestart(const sandbox::ListenOptions& options) {
        int credit = 0;
        {
            sandbox::GameServer server({.dataDir = folder.Path() / "server"});
            const sandbox::SocketHost host(server, options);
            ASSERT_NO_FATAL_FAILURE(LogInTo(host));
            // Two saves of 12 make 24. The balance moves when the server answers, so the wait
            // below covers the round trip.
            credit = prefs.credit + 24;
            const DailyRewardsVO day;
            for (int i = 0; i < 2; ++i) prefs.SaveCredit(12, day, "levelDiamondsRange");
            prefs.SaveUSD(0.05f, day, "cashRange", day, "dailyMax");
            ASSERT_TRUE(test::RunUntil([&] { return prefs.credit == credit && prefs.USD > 0; }));

            // No frame runs between the last save and the close, as at quit.
            prefs.SetLevel(12);
            prefs.UnlockKnifeRecord().push_back(20002);
            prefs.SaveUnlockKnifeRecord();
            // Sends the changes still waiting for the next flush, so it has to come before the
            // close.
            prefs.DisposeBefore();
            net.Close();
        }
        sandbox::GameServer server({.dataDir = folder.Path() / "server"});
        const sandbox::SocketHost host(server, options);
        // Keeps the first login's record for comparison: the values below prove something only if
        // the second login brought a new object.
        const Nullable<Preferences> before = prefs.preferences;
        ASSERT_NO_FATAL_FAILURE(LogInTo(host));
        EXPECT_NE(prefs.preferences.get(), before.get());
        EXPECT_EQ(prefs.Level(), 12);
        EXPECT_THAT(prefs.UnlockKnifeRecord(), testing::ElementsAre(20002));
        EXPECT_EQ(prefs.credit, credit);
        // The amount was given as a float, and 0.05f widened to double would fail this check. It
        // must travel as the decimal 0.05.
        EXPECT_DOUBLE_EQ(prefs.USD, 0.05);
        EXPECT_THAT(log.Errors(), testing::IsEmpty());
        // The user's id and the device's aid must not appear in the log.
        EXPECT_FALSE(log.Contains(login.loginData->uid) || log.Contains(Channel::Current().aid()));
        net.Close();
    }

    test::TempFolder folder;
};

TEST_F(Loopback, APlainSocketKeepsEverything) { ExpectEverythingKeptOverARestart({}); }

TEST_F(Loopback, ASecureSocketKeepsEverything) {
    const sandbox::ListenOptions options = Secure("IP:127.0.0.1");
    Trust(options.certificate);
    ExpectEverythingKeptOverARestart(options);
}

// The certificate has to be trusted and also carry the host's name or address. Each refusal must
// be logged, and a successful connection must not log one.
TEST_F(Loopback, ACertificateMustBeTrustedAndNameTheHost) {
    struct Case {
        const char* certified;
        const char* host;
        bool isTrusted;
        bool opens;
    };
    const Case cases[] = {
        {"DNS:localhost", "localhost", true, true},
        {"DNS:localhost", "localhost", false, false},
        {"DNS:other.example", "localhost", true, false},
        {"IP:127.0.0.2", "127.0.0.1", true, false},
    };
    sandbox::GameServer server;
    for (const Case& each : cases) {
        const sandbox::ListenOptions options = Secure(each.certified);
        const sandbox::SocketHost host(server, options);
        Trust(each.isTrusted ? options.certificate : "");
        // Without this, the refusal logged by one case would still be found in the next.
        log.ClearLines();
        EXPECT_EQ(Opens(Format("wss://{0}:{1}/", each.host, host.Port())), each.opens) << each.certified;
        EXPECT_EQ(log.Contains("certificate not trusted"), !each.opens) << each.certified;
        net.Close();
    }
}

}  // namespace
}  // namespace tarvok
