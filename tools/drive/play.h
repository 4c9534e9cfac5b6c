// Plays the level in progress by real touches, timing each throw by watching the board as a player would.
// They sit through a level's intro and close what pops up over the battle; what cannot be done throws.
#pragma once

#include "tools/drive/driver.h"

namespace drive {

// Returns in the frame in which the level is won, when the level-end screens have just begun; gives its number.
int PlayWin(Driver& driver);
// Returns in the frame in which a knife strikes a knife, giving the stage. The continue or the defeat comes a second
// later.
int PlayLose(Driver& driver);
// One knife that sticks; returns in the frame in which it does.
void StickKnife(Driver& driver);

}  // namespace drive
