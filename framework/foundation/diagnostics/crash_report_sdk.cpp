/*
 * Starts the crash reporter with the app id that belongs to the running platform. `SetInfo` and
 * `Init` put their arguments in static fields, and the three steps read those fields when they
 * run, which is why the info has to be stored first. The steps depend on their order: settings,
 * start, then user and scene tag.
 */
#include "framework/foundation/diagnostics/crash_report_sdk.h"

#include "framework/core/log/log_util.h"
#include "platform/base/text.h"
#include "platform/device/crash_reporter.h"
#include "platform/device/device.h"

namespace banyox {
namespace {

using platform::CrashReporter;

constexpr int kSceneTag = 3450;

CrashReporter& Reporter() { return platform::Service<CrashReporter>(); }

// Gives an empty id on other platforms, which `Init` takes as the sign to stop.
std::string IdForThisPlatform(const std::string& android, const std::string& iOS) {
    switch (platform::Device::Platform()) {
        case platform::RuntimePlatform::Android: return android;
        case platform::RuntimePlatform::IPhone: return iOS;
        default: return {};
    }
}

}  // namespace

void CrashReportSDK::SetInfo(std::string channelName, std::string appVersion, std::string user) {
    ChannelName = std::move(channelName);
    AppVersion = std::move(appVersion);
    User = std::move(user);
}

void CrashReportSDK::Init(std::string appIDForAndroid, std::string appIDForiOS) {
    const std::string id = IdForThisPlatform(appIDForAndroid, appIDForiOS);
    // Returns before any field is changed, so an id such as "None" leaves the stored ids as they
    // were and the reporter unstarted.
    if (id.empty() || platform::Contains(id, "No")) return;
    // `id` is a copy of its own, so these moves do not disturb the log line below. `InitSDK`
    // chooses the id again from the fields filled here.
    AppIDForAndroid = std::move(appIDForAndroid);
    AppIDForiOS = std::move(appIDForiOS);
    InitSDKBefore();
    InitSDK();
    InitUser();
    LogUtil::Log("[CrashReportSDK]Init Done " + id);
}

void CrashReportSDK::InitSDKBefore() {
    // Replaces the whole settings object. Run after `InitUser`, it would discard the scene tag.
    Reporter().settings = {.isDebugMode = false,
                           .channel = ChannelName,
                           .version = AppVersion,
                           .user = User,
                           .startDelaySeconds = 0,
                           .reportFrom = CrashReporter::Severity::Error,
                           .quitsAfterException = false,
                           .onReport = nullptr};
}

void CrashReportSDK::InitSDK() {
    Reporter().Start(IdForThisPlatform(AppIDForAndroid, AppIDForiOS));
    Reporter().EnableExceptionHandler();
}

void CrashReportSDK::InitUser() {
    Reporter().settings.user = User;
    Reporter().settings.sceneTag = kSceneTag;
}

}  // namespace banyox
