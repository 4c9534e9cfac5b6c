// The version process at start-up: it unpacks the shipped bundles when there is no unpacked copy and, with hot update
// on, asks the player and downloads those that the asset server has changed. It reports on the loading screen. After
// a failure it stops there; the next start takes up what is left.
#pragma once

#include <optional>

#include "framework/core/singleton/base_mgr.h"

namespace banyox {

struct FileUpdateData {
    std::string abName;
    std::string md5;
    int length = 0;
    std::string downServUrl;
    std::string saveLoaclPath;
};

class VersionUpdateMgr final : public BaseComponentMgr<VersionUpdateMgr> {
public:
    using Lines = std::vector<std::string>;

    static constexpr const char* wwwZipName = "www.zip";
    static constexpr const char* abFilesTxtName = "abfiles.txt";
    static constexpr const char* versionTxtName = "version.txt";
    static constexpr int64_t firstBundleVersionCode = 1;

    void StartUpProcess(Action onComplete);

    // "version=1.0.3" split at its dots. Throws unless it has three parts.
    static Lines GetVersionData(std::string_view text);
    // The server's files that are new or changed. Lines are "name=md5=length"; a malformed one of the server's throws.
    // A name that leaves the folder is not taken, and one listed twice counts as its last entry.
    static std::vector<FileUpdateData> GetUpdateFileDatas(const std::string& servUrl, const std::string& localPath,
                                                          const Lines& servFiles, const Lines& localFiles);
    static std::string GetFileSizeInfo(int64_t size);

private:
    using Body = std::optional<std::string>;

    void HandleInstallApkProcess();
    void ClearEnviroment();

    // Shows any exception of the step as a failed update.
    static Routine Watched(Routine step);
    // Leaves `body` empty after a failure, which it has reported.
    static Routine Download(std::string url, Body& body);

    Routine HandleAssetProcess();
    void CopyAssetPackage();
    Routine ExtractAll();
    Routine HotUpdateAsset();
    bool IsUpdateNeeded(const std::string& serverText) const;
    Routine GetUpdateFile();
    void OpenHotUpdateView();
    Routine OnHotUpdateDown();
    void OnHotUpdateComplete();

    std::string dataPath;
    std::string platformDataPath;
    std::string webPlatformAssetsUrl;
    std::string outReadZipUrl;
    std::string outVersionFileUrl;
    std::string localABFilesTxtUrl;
    std::vector<FileUpdateData> updateDatas;
    Action onCompleteFunc;
    // Written only once every file is in.
    Body servVerData;
    Body servCompleteABFilesTxtBytes;
};

}  // namespace banyox
