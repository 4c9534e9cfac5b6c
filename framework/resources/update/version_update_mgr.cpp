/*
 * Brings the local assets up to date at start-up, then runs the caller's callback. When the
 * version file or the file list is missing, it unpacks the shipped archive. In hot update mode it
 * then compares the server's version with the local one, works out which files differ and, once
 * the player agrees, downloads them. A failed request leaves its `Body` empty and other failures
 * throw up to `Watched`; either way the process stops before the callback. The version file is
 * written after the assets it speaks for, so an interrupted run is repeated.
 */
#include "framework/resources/update/version_update_mgr.h"

#include "framework/core/app/app.h"
#include "framework/core/app/app_const.h"
#include "framework/core/app/game_mgr.h"
#include "framework/core/log/log_util.h"
#include "framework/foundation/compression/gzip_helper.h"
#include "framework/foundation/storage/io_util.h"
#include "framework/foundation/storage/path_util.h"
#include "framework/foundation/storage/prefs_util.h"
#include "framework/net/net_const.h"
#include "framework/resources/update/background_work.h"
#include "framework/resources/update/version_mgr.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/device/device.h"
#include "platform/net/web_request.h"

namespace banyox {
namespace {

namespace fs = std::filesystem;
using platform::EndOfFrame;
using platform::ReadFile;
using platform::Split;
using platform::Trim;
using platform::WriteFile;

constexpr const char* kInstallCodeKey = "VersionUpdateMgr_beforeInstallCode";
constexpr const char* kFailedText = "下载失败，请检查网络状态。";
// Percentages on the loading screen.
constexpr int kCopyingProgress = 5;
constexpr int kUnpackingProgress = 10;
constexpr int kDownloadShare = 79;

template <class... Args>
void Note(std::string_view format, const Args&... args) {
    LogUtil::Log("[VersionUpdateMgr]" + Format(format, args...));
}

bool IsAndroid() { return platform::Device::Platform() == platform::RuntimePlatform::Android; }
std::string Shipped(const char* name) { return PathUtil::StreamingAssetsPath() + name; }
int SmallVersion(const VersionMgr::Version& version) { return VersionMgr::Instance().GetSmallVersion(version); }

void SetNoHasAssetPackage() {
    AppConst::HasAssetPackage = false;
    Note("App Has Asset Package : {0}", false);
}

}  // namespace

void VersionUpdateMgr::StartUpProcess(Action onComplete) {
    dataPath = PathUtil::DataPath();
    platformDataPath = PathUtil::PlatformDataPath();
    webPlatformAssetsUrl = NetConst::AssetsWebUrl + PathUtil::PlatformSubDataPath();
    outReadZipUrl = dataPath + wwwZipName;
    outVersionFileUrl = dataPath + versionTxtName;
    localABFilesTxtUrl = platformDataPath + abFilesTxtName;
    onCompleteFunc = std::move(onComplete);
    // Must run before the asset process: for a changed package it removes the version file, and
    // that makes `HandleAssetProcess` unpack again.
    HandleInstallApkProcess();
    StartRoutine(Watched(HandleAssetProcess()));
}

void VersionUpdateMgr::HandleInstallApkProcess() {
    if (!AppConst::IsReleaseApp) return;
    const int64_t before = platform::ParseNumber<int64_t>(PrefsUtil::ReadString(kInstallCodeKey)).value_or(0);
    const int64_t current = VersionMgr::Instance().BundleVersionCode;
    // A stored `firstBundleVersionCode` stands for a first install, where there is nothing to
    // clear. Otherwise, a stored 3 with a current 4 means that the package was replaced, so the
    // old assets go.
    if (before == firstBundleVersionCode) {
        PrefsUtil::WriteString(kInstallCodeKey, ToText(current));
        Note("首次安装包");
    } else if (before != current) {
        // Clears before storing the code: if clearing throws, the next start still sees the old
        // code and tries again.
        ClearEnviroment();
        PrefsUtil::WriteString(kInstallCodeKey, ToText(current));
        Note("覆盖安装不同包");
    }
    Note("InstallApkInfo:BeforeCode:{0} CurrCode:{1}", before, current);
}

// Leaves the data folder in place but empties the platform folder and removes the version file, so
// the assets count as not unpacked. A version file that is already absent is no error.
void VersionUpdateMgr::ClearEnviroment() {
    fs::create_directories(dataPath);
    if (fs::exists(platformDataPath)) IOUtil::DeleteTargetFolderTheAllFileAndFolder(platformDataPath);
    fs::remove(outVersionFileUrl);
}

// Wraps a top-level routine, so that an exception from any step it awaits ends in a message to the
// player and a log entry. The step is not retried.
Routine VersionUpdateMgr::Watched(Routine step) {
    try {
        co_await step;
    } catch (const std::exception& error) {
        App::SetLoadingUIInfo(kFailedText);
        LogUtil::LogErrorFormat("[VersionUpdateMgr]Update Failed: {0}", error.what());
    }
}

// A failed request does not throw: the player is told and `body` stays empty, so each caller must
// test it. `url` is taken by value to survive the wait, while `body` is a reference and must
// outlive it.
Routine VersionUpdateMgr::Download(std::string url, Body& body) {
    body.reset();
    const auto request = platform::WebRequest::Get(url);
    co_await request;
    const platform::HttpResponse& response = request->Response();
    if (response.code == platform::kHttpOk) {
        body = response.body;
        co_return;
    }
    App::SetLoadingUIInfo(kFailedText);
    LogUtil::LogErrorFormat("[VersionUpdateMgr]WebRequest Failed: {0} Error: {1} Code: {2} Text: {3}", url,
                            response.error, response.code, response.body);
}

Routine VersionUpdateMgr::HandleAssetProcess() {
    // Both files are needed, one for the version and one for the hashes to compare; without
    // either, the shipped package is the new starting point.
    if (!fs::exists(outVersionFileUrl) || !fs::exists(localABFilesTxtUrl)) {
        ClearEnviroment();
        CopyAssetPackage();
        // `CopyAssetPackage` clears the flag when no archive is shipped. The local list is then
        // missing too, so each file on the server's list counts as needed.
        if (AppConst::HasAssetPackage) co_await ExtractAll();
    }
    co_await HotUpdateAsset();
}

// Android cannot unpack from inside its package.
void VersionUpdateMgr::CopyAssetPackage() {
    Note("Start Copy Asset Package");
    App::SetLoadingUI("载入资源包...", kCopyingProgress);
    if (fs::exists(Shipped(wwwZipName))) {
        // Elsewhere the archive stays where it is, and `ExtractAll` reads it from there.
        if (IsAndroid()) WriteFile(outReadZipUrl, ReadFile(Shipped(wwwZipName)));
        return;
    }
    if (IsAndroid()) Note("Android Check Asset Package Error: {0} is missing", wwwZipName);
    SetNoHasAssetPackage();
}

Routine VersionUpdateMgr::ExtractAll() {
    Note("Start Extract Asset");
    App::SetLoadingUI("解压资源包...", kUnpackingProgress);
    const auto isUnpacked = std::make_shared<bool>(false);
    // Runs on another thread, so it gets copies of the paths and a shared result, and touches no
    // member of this object.
    const auto unpack = [isUnpacked, folder = dataPath, zip = IsAndroid() ? outReadZipUrl : Shipped(wwwZipName)] {
        *isUnpacked = GZipHelper::UnZip(zip, folder);
    };
    const auto unpacking = std::make_shared<WaitForThreadedTask>(unpack);
    co_await unpacking;
    // The task reports done only after the action has returned, so the result read here is final.
    Note("Extract {0} Inside Asset Complete Result : {1}", wwwZipName, *isUnpacked);
    co_await EndOfFrame{};
    // Thrown before the version file is written, so the next start unpacks again.
    if (!*isUnpacked) throw Error("The shipped assets could not be unpacked");

    if (IsAndroid()) {
        fs::remove(outReadZipUrl);
        Note("Clear Android External AssetZip");
        co_await EndOfFrame{};
    }
    WriteFile(outVersionFileUrl, ReadFile(Shipped(versionTxtName)));
    Note("Extract Local {0} Complete", versionTxtName);
    co_await EndOfFrame{};
    Note("All Extract Complete");
}

Routine VersionUpdateMgr::HotUpdateAsset() {
    if (!AppConst::IsHotUpdateMode) co_return OnHotUpdateComplete();
    App::SetLoadingUIInfo("检测资源...");
    Note("HotUpdateAsset");
    // The folder may not exist yet when nothing was unpacked, and the downloads are written into
    // it.
    fs::create_directories(platformDataPath);

    const std::string url = NetConst::AssetsWebUrl + versionTxtName;
    Note("Check AssetVersion");
    Note("Downing {0}", url);
    co_await Download(url, servVerData);
    // The player has already been told by `Download`.
    if (!servVerData) co_return;
    const bool isNeeded = IsUpdateNeeded(*servVerData);
    co_await EndOfFrame{};
    if (!isNeeded) co_return OnHotUpdateComplete();

    co_await GetUpdateFile();
    if (servCompleteABFilesTxtBytes) OpenHotUpdateView();
}

bool VersionUpdateMgr::IsUpdateNeeded(const std::string& serverText) const {
    AppConst::ServerAssetVersions = GetVersionData(serverText);
    if (!fs::exists(outVersionFileUrl)) {
        Note("Curr AssetVersion:No Have LocalVersion File");
        return true;
    }
    const std::string localText = ReadFile(outVersionFileUrl);
    AppConst::LocalAssetVersions = GetVersionData(localText);
    Note("AssetVersion Info:LocalVersion: {0} | ServerVersion: {1}", localText, serverText);
    return SmallVersion(AppConst::LocalAssetVersions) < SmallVersion(AppConst::ServerAssetVersions);
}

// Takes what follows the first "=": "version=1.0.5" gives "1", "0" and "5". Fewer than three parts
// throw, so `GetSmallVersion` can rely on the third.
VersionUpdateMgr::Lines VersionUpdateMgr::GetVersionData(std::string_view text) {
    const Lines fields = Split(Trim(text), '=');
    const Lines version = fields.size() > 1 ? Split(fields[1], '.') : Lines();
    if (version.size() < 3) throw Error("The version file is malformed");
    return version;
}

Routine VersionUpdateMgr::GetUpdateFile() {
    const std::string url = webPlatformAssetsUrl + abFilesTxtName;
    Note("Downing:{0}", url);
    co_await Download(url, servCompleteABFilesTxtBytes);
    if (!servCompleteABFilesTxtBytes) co_return;
    const std::string localList = fs::exists(localABFilesTxtUrl) ? ReadFile(localABFilesTxtUrl) : "";
    // The server's list is trimmed because a final line break would leave an empty line, which is
    // rejected there as malformed. The local list needs no trimming, as lines without "=" are
    // skipped.
    updateDatas = GetUpdateFileDatas(webPlatformAssetsUrl, platformDataPath,
                                     Split(Trim(*servCompleteABFilesTxtBytes), '\n'), Split(localList, '\n'));
    co_await EndOfFrame{};
}

// A server line reads name, hash, length. For "a=77=2048", a local "a=77=2048" means nothing to
// do, while a local "a=76=2000" or no line at all yields an entry of 2048 bytes.
std::vector<FileUpdateData> VersionUpdateMgr::GetUpdateFileDatas(const std::string& servUrl,
                                                                 const std::string& localPath, const Lines& servFiles,
                                                                 const Lines& localFiles) {
    std::map<std::string, std::string> localMd5s;
    for (const std::string& line : localFiles) {
        if (const Lines fields = Split(line, '='); fields.size() > 1) localMd5s[fields[0]] = fields[1];
    }
    std::vector<FileUpdateData> needed;
    for (const std::string& line : servFiles) {
        const Lines fields = Split(Trim(line), '=');
        if (fields.size() < 3) throw Error(Format("The file list has a malformed line: {0}", line));
        const std::string& name = fields[0];
        // When a name is listed twice, the last line decides: the earlier entry goes even if the
        // last one needs no download.
        std::erase_if(needed, [&name](const FileUpdateData& earlier) { return earlier.abName == name; });
        const auto local = localMd5s.find(name);
        // The name is later appended to the local folder to form the path written to, so one that
        // would lead outside is left out.
        if (!IOUtil::StaysInsideFolder(name) || (local != localMd5s.end() && local->second == fields[1])) continue;
        needed.push_back({name, fields[1], platform::ParseNumber<int>(fields[2]).value_or(0), servUrl, localPath});
    }
    return needed;
}

void VersionUpdateMgr::OpenHotUpdateView() {
    // Summed in 64 bits, since many files together can exceed the range of an `int`.
    int64_t total = 0;
    for (const FileUpdateData& file : updateDatas) total += file.length;
    // With nothing to download, the process completes without asking the player.
    if (total <= 0) return OnHotUpdateComplete();
    App::ShowAffirmUI(Format("检测到有{0}资源更新，是否更新？", GetFileSizeInfo(total)), "更新", "退出",
                      Bind(this, [this] { StartRoutine(Watched(OnHotUpdateDown())); }),
                      Bind(this, [] { GameMgr::Instance().QuitGame(); }));
}

// Integer division rounds down: 1536 bytes show as "1K" and 5767168 bytes, which is 5.5 times 1024
// squared, as "5M".
std::string VersionUpdateMgr::GetFileSizeInfo(int64_t size) {
    constexpr int64_t kKibi = 1024;
    if (size < kKibi) return Format("{0}B", size);
    return size < kKibi * kKibi ? Format("{0}K", size / kKibi) : Format("{0}M", size / (kKibi * kKibi));
}

Routine VersionUpdateMgr::OnHotUpdateDown() {
    Note("Start Hot Update Down");
    App::SetLoadingUIInfo("资源更新中...");
    float done = 0;
    for (const FileUpdateData& file : updateDatas) {
        App::SetLoadingUIInfo(Format("更新资源{0} {1}", file.abName, GetFileSizeInfo(file.length)));
        const std::string url = file.downServUrl + file.abName;
        Note("Hot Downing {0}", url);
        Body bytes;
        co_await Download(url, bytes);
        // Files already written stay, but the list on disk is still the old one, so the next start
        // counts them as needed again.
        if (!bytes) co_return;
        // A server that announces no length can be cut off without the transfer noticing.
        if (std::ssize(*bytes) < file.length) throw Error(Format("{0} arrived incomplete", url));
        WriteFile(file.saveLoaclPath + file.abName, *bytes);
        const float share = ++done / static_cast<float>(updateDatas.size());
        // With two files, the first brings the bar to 10 + 39 = 49, as 39.5 loses its fraction,
        // and the second to 10 + 79 = 89.
        App::SetLoadingUIProgress(kUnpackingProgress + static_cast<int>(share * kDownloadShare));
    }
    // The version goes last: it is what says that the rest is there.
    WriteFile(localABFilesTxtUrl, *std::exchange(servCompleteABFilesTxtBytes, {}));
    // Both bodies are filled by now, because `HotUpdateAsset` opens the dialog only after fetching
    // the version and the list.
    WriteFile(outVersionFileUrl, *std::exchange(servVerData, {}));
    co_await EndOfFrame{};
    OnHotUpdateComplete();
}

// Also reached without a download, when hot updates are off or nothing has to be fetched.
void VersionUpdateMgr::OnHotUpdateComplete() {
    Note("Hot Update Complete");
    AppConst::LocalAssetVersions = AppConst::ServerAssetVersions;
    // Moved out before the call, so the stored callback is gone once it has run.
    std::exchange(onCompleteFunc, {})();
}

}  // namespace banyox
