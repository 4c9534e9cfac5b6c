// Everything the game puts into the framework's registries. It all runs at each enabling, before any manager starts.
#pragma once

namespace tarvok {

// The managers; then the scenes, tables, message types, modules and UI packages.
namespace AppBaseRegister {
void Register();
}

// The permanent assets, the always-loaded bundles, the font and the messages that stay out of the log.
namespace AppRegister {
void Register();
}

}  // namespace tarvok
