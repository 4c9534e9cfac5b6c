// A short cut for tests and the gallery, which need a level far from the first.
#pragma once

namespace drive {

// Closes the lobby and what is left of the last level's end, and starts that level as if the player had reached it.
void StartLevel(int level);

}  // namespace drive
