/*
 * Starts the update process on an app folder that looks already unpacked, and checks whether the
 * old files are cleared and which install code is stored afterwards. Each case sets the app modes,
 * the package code, the files and any earlier code before StartUpProcess, which reads them. A
 * second test checks the size texts of the update question.
 */
#include "framework/resources/update/version_update_mgr.h"

#include <gmock/gmock.h>

#include <optional>

#include "framework/core/app/app_const.h"
#include "framework/foundation/storage/path_util.h"
#include "framework/foundation/storage/prefs_util.h"
#include "framework/resources/update/version_mgr.h"
#include "platform/base/files.h"
#include "tests/support/support.h"

namespace banyox {
namespace {

namespace fs = std::filesystem;

constexpr const char* kInstallCodeKey = "VersionUpdateMgr_beforeInstallCode";
constexpr int64_t kCurrentCode = 5;

// One start and its outcome. No stored code stands for a device where the key was never written,
// which differs from an empty text.
struct Install {
    bool isRelease;
    std::optional<std::string> storedCode;
    bool isCleared;
    std::string storedAfter;
};

class InstalledPackage : public testing::TestWithParam<Install> {};

// A package that has already unpacked its assets, started again with a code stored by an earlier one.
TEST_P(InstalledPackage, ClearsTheUnpackedAssetsOnlyForAnotherPackage) {
    const Install install = GetParam();
    const test::TempFolder shipped;  // Holds no archive, so nothing can be unpacked again.
    platform::Folders::SetAssets(shipped.Path());
    AppConst::IsDevelopMode = false;
    AppConst::IsHotUpdateMode = false;
    AppConst::IsReleaseApp = install.isRelease;
    VersionMgr::Instance().BundleVersionCode = kCurrentCode;
    // The version text, the file list and one bundle together stand for assets that were unpacked
    // earlier.
    const fs::path version = PathUtil::DataPath() + "version.txt";
    const fs::path bundle = PathUtil::PlatformDataPath() + "prefab/knife.bytes";
    platform::WriteFile(version, "version=1.0.3");
    platform::WriteFile(PathUtil::PlatformDataPath() + "abfiles.txt", "prefab/knife.bytes=md5=4");
    platform::WriteFile(bundle, "knife");
    // Written only when the case has a code, so the first case really runs without the key.
    if (install.storedCode) PrefsUtil::WriteString(kInstallCodeKey, *install.storedCode);

    bool isComplete = false;
    VersionUpdateMgr::Instance().StartUpProcess(BindUnowned([&] { isComplete = true; }));
    test::RunFrames(2);

    EXPECT_TRUE(isComplete);
    EXPECT_EQ(fs::exists(bundle), !install.isCleared);
    EXPECT_EQ(fs::exists(version), !install.isCleared);
    // With the current code 5, a stored 4 clears the files and becomes 5, while a stored 1 also
    // becomes 5 but keeps them. Outside a release the 4 stays untouched.
    EXPECT_EQ(PrefsUtil::ReadString(kInstallCodeKey), install.storedAfter);
}

INSTANTIATE_TEST_SUITE_P(Codes, InstalledPackage,
                         testing::Values(Install{true, std::nullopt, true, "5"},  // A fresh install.
                                         Install{true, "1", false, "5"},          // After the first package.
                                         Install{true, "4", true, "5"},           // Over another package.
                                         Install{true, "5", false, "5"},          // The same package again.
                                         Install{false, "4", false, "4"}));       // Only a release checks.

TEST(UpdateQuestion, GivesSizesInWholeUnits) {
    // Units are 1024 apart and the rest is dropped: 1536 gives 1K and 5000000 gives 4M. M is the
    // largest unit, so 3221225472 gives 3072M, a size that needs 64 bits.
    const std::pair<int64_t, const char*> cases[] = {{0, "0B"},       {1023, "1023B"},      {1024, "1K"},
                                                     {1536, "1K"},    {1048575, "1023K"},   {1048576, "1M"},
                                                     {5000000, "4M"}, {3221225472, "3072M"}};
    for (const auto& [size, text] : cases) EXPECT_EQ(VersionUpdateMgr::GetFileSizeInfo(size), text) << size;
}

}  // namespace
}  // namespace banyox
