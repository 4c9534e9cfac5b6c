#include "framework/core/launch/app_info.h"

#include "framework/core/log/log_util.h"
#include "platform/assets/resources.h"

namespace banyox {
namespace {

constexpr std::string_view kAppInfoPath = "Preset/VersionMgr/AppInfo";

template <class Value>
Value Read(const Json& info, std::string_view key, Value (Json::*as)() const) {
    try {
        return (info[key].*as)();
    } catch (const platform::JsonError& error) {
        throw Error(Format("{0}, key \"{1}\": {2}", kAppInfoPath, key, error.what()));
    }
}

}  // namespace

void AppInfoParser::InitAppInfoConst() {
    const auto asset = platform::Resources::Require<platform::TextAsset>(kAppInfoPath);
    const Json info = Json::Parse(asset->Text());
    AppInfoConst::AppName = Read(info, "AppName", &Json::AsText);
    AppInfoConst::ChannelType = static_cast<ChannelType>(Read(info, "ChannelType", &Json::AsInt));
    AppInfoConst::ChannelName = Read(info, "ChannelName", &Json::AsText);
    AppInfoConst::IsRelease = Read(info, "IsRelease", &Json::AsBool);
    AppInfoConst::AppVersion = Read(info, "AppVersion", &Json::AsText);
    AppInfoConst::BundleVersionCode = Read(info, "BundleVersionCode", &Json::AsInt64);
    LogUtil::LogFormat("[AppInfo]AppInfo:\n{0}", asset->Text());
}

}  // namespace banyox
