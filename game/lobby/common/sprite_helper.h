// The game's sprites by resource path, loaded once and kept for the run, and the anchors of the game scene.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/core/singleton/singleton.h"

namespace platform {
class SceneObject;
class Sprite;
}  // namespace platform

namespace tarvok {

class SpriteHelper final : public Singleton<SpriteHelper> {
public:
    using SpritePtr = std::shared_ptr<platform::Sprite>;

    // Null for a path that holds no sprite; that is remembered too.
    SpritePtr GetSprite(std::string_view path);
    SpritePtr GetDefaultHeadSprite() { return GetSprite("Sprite/NormalHead/NormalHead01"); }
    SpritePtr GetMatchingDefaultHeadSprite() { return GetSprite("Sprite/MatchingHead/MatchingHead01"); }
    SpritePtr GetPresetHeadSprite() { return GetSprite("Sprite/NormalHead/PresetHead"); }

private:
    std::map<std::string, SpritePtr, std::less<>> cacheSprites;
};

// Set when the game environment starts.
struct TransformConst {
    static inline constinit Handle<platform::SceneObject> KnifeLayer;
    static inline constinit Handle<platform::SceneObject> SpinBoardLayer;
    static inline constinit Handle<platform::SceneObject> EffectLayer;
    static inline constinit Handle<platform::SceneObject> KeySpawnPosition;
};

}  // namespace tarvok
