// Turns a picture's address into a sprite. Each address is downloaded once at a time, for everyone who asked meanwhile.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/singleton/singleton.h"
#include "platform/scene/routine.h"

namespace platform {
class Sprite;
}

namespace tarvok {

class DownloadUtil final : public Singleton<DownloadUtil> {
public:
    using SpritePtr = std::shared_ptr<platform::Sprite>;
    using OnSprite = Callback<const SpritePtr&>;

    // A cached picture is handed over inside the call. A failure is logged, and calls nobody.
    void DownloadImage(const std::string& url, OnSprite callback, bool isCache);

private:
    struct Download {
        platform::RoutineHandle routine;
        std::vector<OnSprite> callbacks;
    };

    Routine DownloadSprite(std::string url, bool isCache);

    OrderedMap<std::string, SpritePtr> cacheDic;
    OrderedMap<std::string, Download> downLoadingDic;
};

}  // namespace tarvok
