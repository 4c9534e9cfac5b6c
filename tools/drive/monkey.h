// Touches at random, while connections drop, videos fail, the phone pauses and the days change.
#pragma once

#include <map>
#include <string>

#include "tools/drive/driver.h"

namespace drive {

// Gives the number of touches that each screen was open for. Throws when the game logs an exception, or when no touch
// leads back to the lobby or into a level for a long time.
std::map<std::string, int> RunMonkey(Driver& driver, int touches, uint64_t seed);
// What a run that ended without a fault has to say: those numbers under a heading, then a closing line.
std::string DescribeMonkeyRun(const std::map<std::string, int>& visits, int touches);

}  // namespace drive
