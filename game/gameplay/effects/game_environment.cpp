/*
 * Builds the fixed scene, publishes its layers for other objects to attach to, and changes what it
 * shows on two messages. A level start sets the background and prepares the next one; a won stage
 * plays the shine, which is a white flash, a tinted particle burst and sometimes candy. All parts
 * of the shine are switched off together by one completion handler, so a new shine has to cancel
 * the old sequence before it starts its own.
 */
#include "game/gameplay/effects/game_environment.h"

#include "framework/core/log/log_util.h"
#include "framework/core/module/module_mgr.h"
#include "game/app/messages/game_play_msg.h"
#include "game/cash/season/paypal_activity_model.h"
#include "game/config/common_vo_static.h"
#include "game/config/tables/level_tables.h"
#include "game/gameplay/base/gameplay_const.h"
#include "game/gameplay/board/board_style.h"
#include "game/lobby/shared/sprite_helper.h"
#include "game/lobby/shared/transform_const.h"
#include "game/services/preferences/preferences_mgr.h"
#include "platform/render/graphics.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace tarvok {

using platform::Ease;
using platform::ParticleSystem;
using platform::SpriteRenderer;
using platform::Tweens;

void GameEnvironment::BeforeCreate() { templatePath = "Prefab/GameEnvironment/GameEnvironment"; }

void GameEnvironment::AfterCreate() {
    // Written anew at each creation, so after a restart these point into the new scene. SpinBoard
    // and the effects read them as their parents while being created.
    TransformConst::KnifeLayer = sceneObject->Child("KnifeLayer");
    TransformConst::SpinBoardLayer = sceneObject->Child("SpinBoardLayer");
    TransformConst::EffectLayer = sceneObject->Child("EffectLayer");
    TransformConst::KeySpawnPosition = sceneObject->Child("KeySpawnPosition");

    whiteLightRenderer = sceneObject->Child("SpinBoardLayer/WhiteLight").GetComponent<SpriteRenderer>();
    whiteLightRenderer->color = KnifeColorConst::transparentWhite;
    spinBoardExplosionEffect = sceneObject->Child("SpinBoardLayer/SpinBoardExplosionEffect");
    backgroundRenderer = sceneObject->Child("BackgroundLayer/Background").GetComponent<SpriteRenderer>();
    candyParticleTrans = sceneObject->Child("SpinBoardLayer/CandyBigChestParticle");
    sceneObject->SetName("[GameEnvironment]");
    // The end state of a shine is also the wanted start state. It needs the light, explosion and
    // candy handles found above.
    OnShineLightAnimComplete();
}

const BackgroundVO& GameEnvironment::GetBackgroundConfigForCurrentLevel() {
    return BackgroundConfigForLevel(levelData().CurrentLevelID());
}

const BackgroundVO& GameEnvironment::BackgroundConfigForLevel(int level) {
    const auto& rows = BackgroundVOModel::Instance().GetList();
    if (rows.empty()) throw Error("The \"Background\" table has no rows");
    // The offset shifts where the cycle begins and the gap keeps a picture for several levels.
    // With an offset of 2, a gap of 3 and 5 rows, level 7 gives 2 + 2 and uses index 4; level 9
    // gives 5 and wraps to index 0.
    const size_t turn = PreferencesMgr::Instance().BackgroundOffset() +
                        static_cast<size_t>(level / CommonVOStatic::BackgroundChangeGap);
    return *rows[turn % rows.size()];
}

void GameEnvironment::ChangeBackgroundForCurrentLevel() {
    // Done ahead of the drawing check below, so the sprite changes even when nothing is drawn.
    backgroundRenderer->sprite = SpriteHelper::Instance().GetSprite(GetBackgroundConfigForCurrentLevel().spritePath);
    // A full-screen picture takes about a frame to decode: the next level's is decoded while this one is played, so
    // that the lobby and the level that show it next find it ready.
    // Without drawing, nothing would ever free its pixels.
    if (!platform::Graphics::IsDrawing()) return;
    // Goes through the same rule as the real change, so the picture prepared is the one the next
    // level will ask for. Within one gap that is the picture already showing.
    const auto next =
        SpriteHelper::Instance().GetSprite(BackgroundConfigForLevel(levelData().CurrentLevelID() + 1).spritePath);
    // This is only preparation, so a missing sprite or texture is passed over without an error.
    if (next && next->GetTexture()) next->GetTexture()->Prefetch();
}

void GameEnvironment::DoShineLight() {
    constexpr float kSeconds = TimeConst::ShineLightDuration;
    // The light is already transparent during this wait, which keeps the burst and the candy
    // active until the completion handler switches them off.
    constexpr float kLingerSeconds = 2;
    PlayParticleEffect();
    // The board row must be set by now; unlike BoardStyle, this line does not check it.
    LogUtil::LogFormat("[GamePlay.GameEnvironment] DoShineLight() color:{0}",
                       levelData().CurrentSpinBoardConfig->colour);

    SpriteRenderer& light = *whiteLightRenderer;
    light.Owner().SetActive(true);
    light.color = KnifeColorConst::transparentWhite;
    // If the earlier sequence lived on, its completion would switch the light and the burst off
    // partway through this shine.
    shineSequence.Kill();
    shineSequence =
        Tweens::Sequence()
            .Append(Tweens::Tint(light, Color::White(), kSeconds).SetEase(Ease::OutCubic))
            .Append(Tweens::Tint(light, KnifeColorConst::transparentWhite, kSeconds).SetEase(Ease::OutCubic))
            .AppendInterval(kLingerSeconds)
            .OnComplete(Bind(this, &GameEnvironment::OnShineLightAnimComplete));

    // Off first, or it would not start again after a stage won while the last shine lingered.
    candyParticleTrans->SetActive(false);
    candyParticleTrans->SetActive(GetModel<PayPalActivityModel>().CanAddCandy());
}

void GameEnvironment::PlayParticleEffect() {
    spinBoardExplosionEffect->SetActive(true);
    spinBoardExplosionEffect->ForEachComponentInChildren<ParticleSystem>([](ParticleSystem& particles) {
        // Played explicitly because the object may still be active from a shine that is lingering,
        // and then activating it again starts nothing.
        particles.Play();
        // The tint goes to the shared material, so whatever else draws with it changes colour too.
        BoardStyle::Tint(*particles.SharedMaterial());
    });
}

void GameEnvironment::OnShineLightAnimComplete() {
    spinBoardExplosionEffect->SetActive(false);
    whiteLightRenderer->Owner().SetActive(false);
    candyParticleTrans->SetActive(false);
}

void GameEnvironmentSystem::AddListener() {
    ListenGamePlay(GamePlayMsg::StageWin, Bind(this, &GameEnvironmentSystem::OnStageWin));
    ListenGamePlay(GamePlayMsg::LevelStart, Bind(this, &GameEnvironmentSystem::OnLevelStart));
}

}  // namespace tarvok
