// The fixed scene around the board: the background, the layers that everything else is placed in, and the burst of a
// won stage.
#pragma once

#include "game/gameplay/base/game_system_base.h"
#include "game/gameplay/base/scene_object_base.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace tarvok {

struct BackgroundVO;

// Creating it fills `TransformConst`, so it comes before every other object of the world.
class GameEnvironment final : public SceneObjectBase {
public:
    static const BackgroundVO& GetBackgroundConfigForCurrentLevel();
    static const BackgroundVO& BackgroundConfigForLevel(int level);

    void ChangeBackgroundForCurrentLevel();
    void DoShineLight();

private:
    void BeforeCreate() override;
    void AfterCreate() override;
    void PlayParticleEffect();
    void OnShineLightAnimComplete();

    Handle<platform::SpriteRenderer> backgroundRenderer;
    Handle<platform::SpriteRenderer> whiteLightRenderer;
    platform::Tween shineSequence;
    Handle<SceneObject> spinBoardExplosionEffect;
    Handle<SceneObject> candyParticleTrans;
};

class GameEnvironmentSystem final : public GameSystemBase {
public:
    void Init() override { environment = Create<GameEnvironment>(); }

private:
    void AddListener() override;
    void OnStageWin() { environment->DoShineLight(); }
    void OnLevelStart() { environment->ChangeBackgroundForCurrentLevel(); }

    Owned<GameEnvironment> environment;
};

}  // namespace tarvok
