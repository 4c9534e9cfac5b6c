/*
 * Serves pictures by address through two tables, one of finished sprites and one of downloads
 * under way. A request is answered from the first table or joins the entry in the second, and a
 * routine runs only when that entry has none running. When the answer arrives, the routine takes
 * the waiting callbacks, removes the entry, decodes the picture and calls them in the order they
 * asked.
 */
#include "game/app/common/download_util.h"

#include "framework/core/flow/step_routine_mgr.h"
#include "framework/core/log/log_util.h"
#include "platform/net/web_request.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace tarvok {
namespace {

// Throws for a failed response, so a network error and an error thrown while decoding reach the
// same catch in `DownloadSprite`.
DownloadUtil::SpritePtr ToSprite(const platform::HttpResponse& response) {
    if (response.Failed()) throw Error(response.error);
    return std::make_shared<platform::Sprite>(platform::Texture::Decode(response.body));
}

// Turns an exception at the start into a null request. The routine can then still remove its
// entry, and ends without a sprite.
std::shared_ptr<platform::WebRequest> StartRequest(const std::string& url) {
    try {
        return platform::WebRequest::Get(url);
    } catch (const std::exception& error) {
        LogUtil::LogFormat("[HttpMgr] DownloadSprite() error : {0}", error.what());
        return nullptr;
    }
}

}  // namespace

void DownloadUtil::DownloadImage(const std::string& url, OnSprite callback, bool isCache) {
    // The callback gets its own copy of the pointer, which stays valid even if the callback causes
    // `cacheDic` to change.
    if (const SpritePtr* cached = cacheDic.Find(url)) return callback(SpritePtr(*cached));

    Download& download = downLoadingDic[url];
    download.callbacks.push_back(std::move(callback));
    // A restart stops the routine but leaves the entry, which then needs a new one.
    if (download.routine && download.routine->IsRunning()) return;
    const platform::RoutineHandle routine = StepRoutineMgr::Instance().StartRoutine(DownloadSprite(url, isCache));
    // Looked up again because the routine erases the entry when it ends. If that happened inside
    // `StartRoutine`, `download` would refer to nothing, and indexing would bring back an empty
    // entry.
    if (Download* started = downLoadingDic.Find(url)) started->routine = routine;
}

// Takes the address by value, since the routine outlives the call that started it.
Routine DownloadUtil::DownloadSprite(std::string url, bool isCache) {
    const auto request = StartRequest(url);
    co_await request;
    // The callbacks are moved out and the entry erased before anyone is called. A callback that
    // asks for the same address again therefore doesn't alter the list being walked.
    const std::vector<OnSprite> callbacks = std::move(downLoadingDic.at(url).callbacks);
    downLoadingDic.erase(url);

    SpritePtr sprite;
    try {
        if (request) sprite = ToSprite(request->Response());
    } catch (const std::exception& error) {
        LogUtil::LogFormat("[HttpMgr] DownloadSprite() 下载图片失败， Request.Error:{0} Url:{1}", error.what(), url);
    }
    if (!sprite) co_return;
    // `isCache` is the flag of the call that started this routine; callers who joined later have
    // no say in it.
    if (isCache) cacheDic[url] = sprite;
    for (const OnSprite& callback : callbacks) callback(sprite);
}

}  // namespace tarvok
