// A new player's first sitting, played by touch as a player would: the journeys check it, the bench times it.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "tools/drive/driver.h"

namespace drive {

// Waits for a button that comes late, then taps it.
void TapWhenShown(Driver& driver, const std::string& path);
// From the chest offer: opens the first three chests, skipping their reveal, and takes no more keys.
void OpenKeyChests(Driver& driver);

struct LevelWatch {
    std::function<void(int level)> before;
    // With the level's result screen open and settled, before it is left.
    std::function<void(int level)> atResult;
    std::function<void(int level)> after;
};

// From the lobby: starts the game, then wins `levels` levels in a row through every result screen and what opens
// over it (the chests, the cash for free, the card through its video), and goes home from the last.
// Returns what was met of "chest", "cash" and "card".
std::set<std::string> PlayLevelsInARow(Driver& driver, int levels, const LevelWatch& watch = {});

// Opens every button of the lobby, and of its menu, and backs out of what each opens, until only the lobby is left.
// Returns the screens that were opened.
std::set<std::string> VisitLobbyButtons(Driver& driver);

}  // namespace drive
