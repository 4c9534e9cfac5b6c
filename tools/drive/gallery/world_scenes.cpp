/*
 * Pictures boards in play and a struck knife, using the throws from play.h. Those return in the
 * very frame of the hit, so short delays after them catch single moments of an effect.
 */
#include "game/gameplay/level/level_data_ctrl.h"
#include "tools/drive/gallery/gallery.h"
#include "tools/drive/play.h"
#include "tools/drive/start_level.h"

namespace drive {
namespace {

// A board in play, the last hit before it gives way, and its burst.
template <int Level>
void Board(Studio& studio) {
    Driver& game = studio.Start();
    StartLevel(Level);
    // Stops with one knife left, so that the StickKnife after the shots is the one that finishes
    // the stage.
    while (tarvok::LevelDataCtrl::Instance().CurrentStageRemainedKnifeCount > 1) {
        game.Run(0.55);
        StickKnife(game);
    }
    studio.Shot("flash", 0.035);
    studio.Shot("hit", 0.1);
    studio.Shot({}, 1);
    StickKnife(game);
    studio.Shot("shine", 0.05);
    studio.Shot("burst", 0.2);
}

void Strike(Studio& studio) {
    Driver& game = studio.Start();
    StartLevel(35);
    PlayLose(game);
    studio.Shot({}, 0.08);
    studio.Shot("fall", 0.25);
}

}  // namespace

GalleryScenes WorldScenes() {
    return {{"world-normal", &Board<1>}, {"world-fruit", &Board<22>}, {"world-diamond", &Board<13>},
            {"world-cash", &Board<7>},   {"world-boss", &Board<40>},  {"world-strike", &Strike}};
}

}  // namespace drive
