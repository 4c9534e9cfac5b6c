// Sprites from the built-in resources, each loaded once and kept for the rest of the run.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/core/singleton/singleton.h"
#include "platform/base/ordered_map.h"

namespace platform {
class Sprite;
}

namespace tarvok {

class SpriteHelper final : public Singleton<SpriteHelper> {
public:
    using SharedSprite = std::shared_ptr<platform::Sprite>;

    // Null when the path names no sprite, which is remembered too.
    SharedSprite GetSprite(std::string_view path);

    SharedSprite GetDefaultHeadSprite() { return GetSprite("Sprite/NormalHead/NormalHead01"); }
    SharedSprite GetMatchingDefaultHeadSprite() { return GetSprite("Sprite/MatchingHead/MatchingHead01"); }
    SharedSprite GetPresetHeadSprite() { return GetSprite("Sprite/NormalHead/PresetHead"); }

private:
    OrderedMap<std::string, SharedSprite> cacheSprites;
};

}  // namespace tarvok
