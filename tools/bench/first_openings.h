// Times the first opening of every screen, as a player waits for it: each of the gallery's scenes is played in a
// window of its own, with believable data, and every screen that opens in it is timed the first time it does.
#pragma once

#include <string>

namespace bench {

struct FirstOpening {
    std::string screen;
    std::string scene;
    double milliseconds = 0;
    int frames = 0;
};

// The slowest over all scenes. Throws when a scene failed or no screen was drawn.
FirstOpening SlowestFirstOpening();

}  // namespace bench
