/*
 * Drives the log manager, the crash reporting and the device report, then reads back the files and
 * log lines they leave. The objects under test are process-wide and steered by static AppConst
 * flags, so a test sets a flag before the Init it should affect. LogMgr writes to its file between
 * Init and Dispose, and the tests compare that file's whole text.
 */
#include <gmock/gmock.h>

#include <thread>

#include "framework/core/app/app_const.h"
#include "framework/core/log/log_util.h"
#include "framework/foundation/diagnostics/assist_debug_mgr.h"
#include "framework/foundation/diagnostics/crash_report_sdk.h"
#include "framework/foundation/diagnostics/log_mgr.h"
#include "framework/foundation/storage/path_util.h"
#include "platform/base/text.h"
#include "platform/device/crash_reporter.h"
#include "platform/device/device.h"
#include "tests/support/support.h"

namespace banyox {
namespace {

using platform::Log, platform::LogKind, platform::ReadFile;

// The file name begins with a fixed time, and the expected lines carry the same 12:00:00, so both
// hold only while the test clock stands at that moment.
std::string LogFile(const char* suffix) { return ReadFile(PathConst::LogDir() + "2026-06-15 12.00.00" + suffix); }

// An exception that leaves a thread's function ends the process through std::terminate. Thrown
// directly in the death test it would leave the statement instead, which gtest reports as a
// failure to die.
void DieOfAnException() {
    std::thread([] { throw Error("Nobody caught me"); }).join();
}

TEST(LogMgr, KeepsOnlyThisRunsLines) {
    const std::string earlier = PathConst::LogDir() + "earlier.log";
    // Stands for the log of an earlier run: Init leaves it alone with the debug flag off and
    // removes it with the flag on.
    platform::WriteFile(earlier, "");
    AppConst::IsDebugVersion = false;
    LogMgr::Instance().Init();
    LogMgr::Instance().Dispose();
    EXPECT_TRUE(std::filesystem::exists(earlier));

    AppConst::IsDebugVersion = true;
    LogMgr::Instance().Init();
    Log::Warning("Close");
    // An Assert line leaves out its third argument, while an Exception puts it on a line of its
    // own.
    Log::Write(LogKind::Assert, "Odd", "not shown");
    Log::Write(LogKind::Exception, "Thrown", "a hook");
    const std::string expected =
        "[12:00:00] [WARN] (Warning): Close\n[12:00:00] [DEBUG] (Assert): Odd\n[12:00:00] [ERROR] (Exception): "
        "Thrown\na hook\n";
    // Read before Dispose, so lines must already be in the file while the log is still open.
    EXPECT_EQ(LogFile(PathConst::ReceivedLog), expected);
    EXPECT_FALSE(std::filesystem::exists(earlier));

    LogMgr::Instance().Dispose();
    Log::Info("Too late");
    EXPECT_EQ(LogFile(PathConst::ReceivedLog), expected);
}

TEST(LogMgr, LinesFromOtherThreadsStayWholeUpToTheDisposal) {
    LogMgr::Instance().Init();
    // Counts finished Info calls. It is declared outside the block so that it outlives the threads
    // that increment it.
    std::atomic<int> written = 0;
    {
        std::vector<std::jthread> writers;
        for (const char letter : {'a', 'b'}) {
            writers.emplace_back([&written, letter](std::stop_token stop) {
                for (; !stop.stop_requested(); ++written) Log::Info(std::string(200, letter));
            });
        }
        while (written < 500) std::this_thread::yield();
        // Disposes while both writers are still logging. The end of the block then requests their
        // stop and joins them, so the file is read with no writer left.
        LogMgr::Instance().Dispose();
    }
    const std::string text = LogFile(PathConst::ReceivedLog);
    const std::string start = "[12:00:00] [INFO] (Log): ";
    const auto lines = platform::Split(platform::Trim(text), '\n');
    EXPECT_GE(lines.size(), 500u);
    EXPECT_THAT(lines, testing::Each(testing::AnyOf(start + std::string(200, 'a'), start + std::string(200, 'b'))));
}

TEST(Diagnostics, AnUncaughtExceptionReachesTheLogFileAndTheCrashReport) {
    LogMgr::Instance().Init();
    CrashReportSDK::SetInfo("en", "1.2", "the-device-id");
    CrashReportSDK::Init("0123456789");
    // A repeated Init must not collect lines twice: the report below lists "Reported" once.
    CrashReportSDK::Init("0123456789");
    Log::Warning("Not reported");
    Log::Error("Reported");

    // The statement runs in a child process. What it wrote can be checked here only through the
    // files it left behind.
    EXPECT_DEATH(DieOfAnException(), "Nobody caught me");
    EXPECT_EQ(LogFile(PathConst::UnhandledLog), "[12:00:00] [ERROR] (UnresolvedException): Nobody caught me\n");
    const Json crash = Json::Parse(ReadFile(platform::Folders::Data() / "last_crash.json"));
    EXPECT_EQ(crash["reports"].Dump(), R"(["Reported"])");
    EXPECT_EQ(crash["scene"].AsInt(), 3450);
    EXPECT_THAT(crash.Dump(), testing::Not(testing::HasSubstr("the-device-id")));
    LogMgr::Instance().Dispose();
}

TEST(CrashReportSDK, NeedsAPhoneAndItsId) {
    using platform::Device, platform::RuntimePlatform;
    const auto& reporter = platform::Service<platform::CrashReporter>();
    CrashReportSDK::Init("", "apple");
    CrashReportSDK::Init("NoReports", "apple");
    Device::SetPlatform(RuntimePlatform::Desktop);
    // None of these three calls sets an id: the first has an empty one for the current platform,
    // the second has "NoReports", and the third runs on a desktop.
    CrashReportSDK::Init("android", "apple");
    EXPECT_EQ(reporter.ApplicationId(), "");

    Device::SetPlatform(RuntimePlatform::IPhone);
    CrashReportSDK::Init("android", "apple");
    EXPECT_EQ(reporter.ApplicationId(), "apple");
}

TEST(AssistDebugMgr, ReportsTheDeviceWhileTheLogSwitchIsOn) {
    test::LogCapture log;
    AppConst::IsEnabledDebugLog = false;
    AssistDebugMgr::Instance().Init();
    EXPECT_FALSE(log.Contains("DeviceInfo"));

    AppConst::IsEnabledDebugLog = true;
    AssistDebugMgr::Instance().Init();
    EXPECT_TRUE(log.Contains("[AssistDebugMgr]DeviceInfo\nCPU硬件:"));
    EXPECT_TRUE(log.Contains("屏幕分辨率:720x1280\n是否是小端字节序:True\n"));
}

}  // namespace
}  // namespace banyox
