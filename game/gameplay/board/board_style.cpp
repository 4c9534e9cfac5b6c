/*
 * Looks up the board in play on each call and takes two things from its table row: the emission
 * colour for a particle material, and a voice number that selects one of two sounds. Nothing is
 * cached, so a new row takes effect with the next call.
 */
#include "game/gameplay/board/board_style.h"

#include "framework/foundation/scene/color_util.h"
#include "framework/resources/media/audio_mgr.h"
#include "game/config/tables/level_tables.h"
#include "game/gameplay/base/gameplay_const.h"
#include "game/gameplay/level/level_data_ctrl.h"
#include "platform/render/material.h"

namespace tarvok {
namespace {

constexpr int kWoodVoice = 1;
constexpr int kFruitVoice = 2;

const SpinBoardVO& CurrentBoard() {
    const auto& row = LevelDataCtrl::Instance().CurrentSpinBoardConfig;
    // Reached when a tint or a sound is asked for before SpinBoardSystem's level start has set the
    // row.
    if (!row) throw Error("No board has been chosen yet");
    return *row;
}

void PlayByVoice(std::string_view wood, std::string_view fruit) {
    const int voice = CurrentBoard().vioceType;
    if (voice == kWoodVoice) AudioMgr::Instance().PlayDynamicEffect(wood);
    if (voice == kFruitVoice) AudioMgr::Instance().PlayDynamicEffect(fruit);
}

}  // namespace

void BoardStyle::Tint(platform::Material& material) {
    material.SetColor("_EmisColor", TarvokColorUtil::HexToColorNoAlpha(CurrentBoard().colour));
}

void BoardStyle::PlayHitSound() { PlayByVoice(AudioPathConst::Sound_HitWood, AudioPathConst::Sound_HitFruit); }

void BoardStyle::PlayExplosionSound() {
    PlayByVoice(AudioPathConst::Sound_WoodExplosion, AudioPathConst::Sound_CommonExplosion);
}

}  // namespace tarvok
