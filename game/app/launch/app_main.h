// The game's main entry, which tells the framework who the application is and then starts it.
#pragma once

namespace tarvok {

namespace AppMain {
void Main();
}

// The identity, from the build's settings.
namespace AppInfoRedirection {
void RedirectionStaticField();
}

// The version of the built-in tables.
namespace AppRedirection {
void AppConst_Redirection();
inline void RedirectionStaticField() { AppConst_Redirection(); }
}  // namespace AppRedirection

}  // namespace tarvok
