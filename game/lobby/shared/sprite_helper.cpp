/*
 * Answers sprite requests from a map keyed by path, going to the resources only when the path is
 * new.
 */
#include "game/lobby/shared/sprite_helper.h"

#include "platform/assets/resources.h"
#include "platform/render/sprite.h"

namespace tarvok {

SpriteHelper::SharedSprite SpriteHelper::GetSprite(std::string_view path) {
    // `Find` tells an absent path from a stored null, so a failed load is not repeated.
    if (const SharedSprite* cached = cacheSprites.Find(path)) return *cached;
    return cacheSprites[path] = platform::Resources::Load<platform::Sprite>(path);
}

}  // namespace tarvok
