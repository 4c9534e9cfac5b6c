#include "framework/foundation/storage/path_util.h"

#include "framework/core/app/app_const.h"
#include "framework/net/device/platform_util.h"
#include "platform/base/files.h"

namespace banyox::PathUtil {
namespace {

constexpr const char* kFileScheme = "file:///";

std::string WithOneSlash(const std::filesystem::path& folder) { return (folder / "").string(); }

}  // namespace

std::string RawDataPath() { return WithOneSlash(platform::Folders::Data()); }
std::string ProjectPath() { return WithOneSlash(platform::Folders::Program()); }
std::string StreamingAssetsPath() { return WithOneSlash(platform::Folders::Assets()); }

std::string DataPath() { return AppConst::IsDevelopMode ? StreamingAssetsPath() : RawDataPath(); }
std::string PlatformSubDataPath() { return "www/" + PlatformUtil::PlatformName() + "/"; }
std::string PlatformDataPath() { return DataPath() + PlatformSubDataPath(); }

std::string FileProtoStreamingAssetsPath() { return kFileScheme + StreamingAssetsPath(); }
std::string FileProtoPlatformDataPath() { return kFileScheme + PlatformDataPath(); }

}  // namespace banyox::PathUtil
