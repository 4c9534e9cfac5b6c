// The application's identity and version as the build states them, from the managers' `Init` on.
#pragma once

#include <string>
#include <vector>

#include "framework/core/launch/app_info.h"
#include "framework/core/singleton/base_mgr.h"

namespace banyox {

class VersionMgr final : public BaseMgr<VersionMgr> {
public:
    // A version split at its dots.
    using Version = std::vector<std::string>;

    void Init() override { InitVersion(); }
    void InitVersion();

    // A part that is no number is 0; one that is not there throws.
    int GetMainVersion(const Version& version) const { return Part(version, 0); }
    int GetSubVersion(const Version& version) const { return Part(version, 1); }
    int GetSmallVersion(const Version& version) const { return Part(version, 2); }
    std::string GetVersionJoinText(const Version& version) const;

    banyox::ChannelType ChannelType = banyox::ChannelType::LocalDebug;
    std::string AppName;
    std::string ChannelName;
    bool IsRelease = false;
    std::string AppVersion;
    int64_t BundleVersionCode = 0;
    Version AppVersions;

private:
    int Part(const Version& version, size_t index) const;
};

}  // namespace banyox
