// A result screen comes up while the player may still be tapping to throw. Until its entrance has played, a cover
// over the whole screen takes every touch, so that a tap meant for a knife never presses one of its buttons; nor
// does a touch that came down on the cover, wherever it comes up.
#pragma once

#include "platform/ui/panel.h"
#include "platform/ui/transition.h"

namespace tarvok {

// Plays the screen's entrance from the start, under a cover that goes when the entrance completes, or with `root`.
void PlayCoveredEntrance(platform::ui::Panel& root, platform::ui::Transition& entrance);

}  // namespace tarvok
