/*
 * Serves sprites from a map keyed by path and goes to the resource loader only when a path is
 * first requested.
 */
#include "game/lobby/common/sprite_helper.h"

#include "platform/assets/resources.h"
#include "platform/render/sprite.h"

namespace tarvok {

SpriteHelper::SpritePtr SpriteHelper::GetSprite(std::string_view path) {
    auto found = cacheSprites.find(path);
    if (found == cacheSprites.end()) {
        found = cacheSprites.emplace(path, platform::Resources::Load<platform::Sprite>(path)).first;
    }
    return found->second;
}

}  // namespace tarvok
