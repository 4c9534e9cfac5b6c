// Times every frame of a new player's first sitting, drawn as the desktop game draws it and with the local server on
// a thread of its own, as the real program has it.
#pragma once

namespace bench {

struct Hitches {
    int frames = 0;        // Those over one frame at 60 Hz.
    double slowestMs = 0;  // Of them; of all frames when there are none.
    int framesTimed = 0;
};

// From the first frame that shows the lobby: ten levels by touch through every result screen and what opens over
// it, home, every lobby button opened and backed out of, a stay of more than ten seconds in the lobby, and one more
// level. The slowest frames and what was on the screen go to standard error.
Hitches MeasureHitches();

}  // namespace bench
