/*
 * Fills the framework's static settings and then starts the application. The build's values go
 * into `AppProjectInfo_Frame` first, and the other redirections copy them from there into the
 * constants of the app, the ciphers and the network. These are plain assignments, so a later
 * change to the identity reaches those constants only when the copying runs again.
 */
#include "game/app/launch/app_main.h"

#include "framework/core/app/app.h"
#include "framework/core/app/app_const.h"
#include "framework/core/app/app_project_info.h"
#include "framework/core/log/log_util.h"
#include "framework/foundation/crypto/symmetric_ciphers.h"
#include "framework/net/net_const.h"
#include "game/app/launch/project_application.h"
#include "platform/base/build_settings.h"
#include "platform/base/time.h"

namespace tarvok {
namespace {

namespace settings = platform::build_settings;
using Identity = AppProjectInfo_Frame;

// The source for the three functions below, so it has to run before them.
void AppProjectInfo_Redirection() {
    Identity::AppName = "tarvok";
    Identity::PackageName = "com.ostrelle.tarvok";
    Identity::AESKey = settings::kAesKey;
    Identity::AESIVector = settings::kAesIv;
    Identity::WebSocketUrl = Format("wss://{0}/8006/", settings::kServerHost);
    Identity::WebSocketTestUrl = Format("wss://{0}/8056/", settings::kServerHost);
    Identity::Domain = settings::kServerHost;
    Identity::SDKApiPrefix = "tromek";
    Identity::CrashReportAppIDForAndroid = settings::kCrashReportId;
    Identity::CrashReportAppIDForiOS.clear();
}

void AppConst_Redirection() { AppConst::PackageName = Identity::PackageName; }

void EncryptConst_Redirection() {
    EncryptConst::AES_Key = Identity::AESKey;
    EncryptConst::AES_IVector = Identity::AESIVector;
}

// Both addresses are handed over; which of them is used is not decided here.
void NetConst_Redirection() {
    NetConst::WebSocketReleaseUrl = Identity::WebSocketUrl;
    NetConst::WebSocketTestUrl = Identity::WebSocketTestUrl;
}

}  // namespace

void AppMain::Main() {
    LogUtil::LogFormat("[AppMain]Main Time:{0}", platform::Time::UnscaledNow());
    AppInfoRedirection::RedirectionStaticField();
    AppRedirection::AppConst_Redirection();
    // Must stay last, so that the application starts with its identity, keys, addresses and table
    // version set.
    App::InitApplication(*ProjectApplication::Instance());
}

void AppInfoRedirection::RedirectionStaticField() {
    AppProjectInfo_Redirection();
    // Resolves to the function above that sets the package name, not to the one of the same name
    // in `AppRedirection`.
    AppConst_Redirection();
    EncryptConst_Redirection();
    NetConst_Redirection();
}

// Sets only the table version, and doesn't depend on the identity.
void AppRedirection::AppConst_Redirection() { AppConst::ConfigInternalVersion = "20200103162530"; }

}  // namespace tarvok
