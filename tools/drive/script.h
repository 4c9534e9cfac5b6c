// The driver's scripts: one step a line; blank lines and those that begin with '#' are skipped.
#pragma once

#include <iosfwd>
#include <string>

namespace drive {

class Driver;

// Throws at the first step that fails, naming its line.
void RunScript(Driver& driver, std::istream& script, std::ostream& output);

// The steps, a line each.
std::string ScriptHelp();

}  // namespace drive
