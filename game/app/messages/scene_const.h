// The indexes under which the logical scenes are registered and switched.
#pragma once

namespace tarvok::SceneConst {

inline constexpr int Main = 0;
inline constexpr int Lobby = 1;
inline constexpr int GamePlay = 2;

}  // namespace tarvok::SceneConst
