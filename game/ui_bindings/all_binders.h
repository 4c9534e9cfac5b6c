// The classes in the folders beside this file are written by tools/generate_bindings.py from assets/ui/.
#pragma once

namespace UI {

// Calls `BindAll` of every package's binder.
void BindAllPackages();

}  // namespace UI
