// The switches the launcher reads before anything else runs.
#pragma once

namespace banyox::LauncherConst {

inline bool IsEnabledDebugLog = true;  // Also decides whether the log viewer starts active.
inline bool IsShowLogViewer = true;
inline int ShowLogViewerCount = 10;  // Circles the player draws to open the log viewer.

}  // namespace banyox::LauncherConst
