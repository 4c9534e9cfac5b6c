/*
 * Finds the picture and body of a knife's scene object, and gives the derived knives a way to
 * change skin and to fall.
 */
#include "game/gameplay/knife/knife_base.h"

#include "game/config/tables/level_tables.h"
#include "game/lobby/shared/sprite_helper.h"

namespace tarvok {

void KnifeBase::AfterCreate() {
    sprite = sceneObject->Child("KnifeSprite").GetComponent<platform::SpriteRenderer>();
    body = sceneObject->GetComponent<platform::Body2D>();
}

void KnifeBase::ShowSkin(int knifeID) {
    sprite->sprite = SpriteHelper::Instance().GetSprite(KnifeVOModel::Instance().RequireVO(knifeID)->spritePath);
}

// `Knife::OnGet` makes the body kinematic again, after which the gravity scale left here has no
// effect.
void KnifeBase::LetFall() {
    constexpr float kGravityScale = 5;
    body->SetKinematic(false);
    body->gravityScale = kGravityScale;
}

}  // namespace tarvok
