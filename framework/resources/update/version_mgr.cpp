/*
 * Copies the build's constants into the manager, and turns split versions back into text or into
 * numbers.
 */
#include "framework/resources/update/version_mgr.h"

#include "platform/base/text.h"

namespace banyox {

void VersionMgr::InitVersion() {
    ChannelType = AppInfoConst::ChannelType;
    AppName = AppInfoConst::AppName;
    ChannelName = AppInfoConst::ChannelName;
    IsRelease = AppInfoConst::IsRelease;
    AppVersion = AppInfoConst::AppVersion;
    BundleVersionCode = AppInfoConst::BundleVersionCode;
    // "1.0.5" becomes "1", "0" and "5".
    AppVersions = platform::Split(AppVersion, '.');
}

std::string VersionMgr::GetVersionJoinText(const Version& version) const { return platform::Join(version, "."); }

// For the parts "1", "4" and "x", index 1 gives 4, index 2 gives 0 and index 3 throws.
int VersionMgr::Part(const Version& version, size_t index) const {
    if (index >= version.size())
        throw Error(Format("The version \"{0}\" has too few parts", GetVersionJoinText(version)));
    return platform::ParseNumber<int>(platform::Trim(version[index])).value_or(0);
}

}  // namespace banyox
