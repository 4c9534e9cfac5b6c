/*
 * Holds the asset version lists and sets the switches that are settled at run time.
 */
#include "framework/core/app/app_const.h"

#include "framework/resources/update/version_mgr.h"
#include "platform/device/application.h"

namespace banyox {

std::vector<std::string> AppConst::DefaultAssetVersions{"0", "0", "0"};
// Copies the list above, which must therefore be defined first; later changes to one list leave
// the others alone.
std::vector<std::string> AppConst::LocalAssetVersions = DefaultAssetVersions;
std::vector<std::string> AppConst::ServerAssetVersions = DefaultAssetVersions;

void AppConst::Init() {
    IsDevelopMode = true;
    IsHotUpdateMode = false;
    IsDebugMode = true;
}

void AppConst::AfterInit() {
    const VersionMgr& version = VersionMgr::Instance();
    IsReleaseApp = version.IsRelease;
    ChannelType = version.ChannelType;
    AppVersions = version.AppVersions;
}

void AppConst::UpdateFrameRate() {
    // Seconds per frame: a target of 30 gives about 0.033. The target must be above zero.
    FrameRateTimestep = 1.f / static_cast<float>(platform::Application::Settings().targetFrameRate);
}

}  // namespace banyox
