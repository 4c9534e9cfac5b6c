// What a thrown knife and a stuck one share: a picture, and a body that can be let fall.
#pragma once

#include "game/gameplay/base/scene_object_base.h"
#include "platform/physics/body.h"
#include "platform/render/sprite_renderer.h"

namespace tarvok {

class KnifeBase : public SceneObjectBase {
protected:
    void AfterCreate() override;
    // By its "Knife" row.
    void ShowSkin(int knifeID);
    void LetFall();

    Handle<platform::SpriteRenderer> sprite;
    Handle<platform::Body2D> body;
};

}  // namespace tarvok
