// The waits that step routines share: `co_await YieldConst::WaitFor100ms;`. All but the last count game time.
#pragma once

#include "platform/scene/routine.h"

namespace banyox::YieldConst {

inline constexpr float Time10ms = 0.01f;
inline constexpr float Time100ms = 0.1f;
inline constexpr float Time300ms = 0.3f;
inline constexpr float Time500ms = 0.5f;
inline constexpr float Time1s = 1;
inline constexpr float Time3s = 3;
inline constexpr float Time5s = 5;

inline constexpr platform::NextFrame WaitForNextFrame;
inline constexpr platform::EndOfFrame WaitForFrameEnd;
inline constexpr platform::NextFixedStep WaitForFixedStep;
inline constexpr platform::WaitSeconds WaitFor10ms{Time10ms};
inline constexpr platform::WaitSeconds WaitFor100ms{Time100ms};
inline constexpr platform::WaitSeconds WaitFor300ms{Time300ms};
inline constexpr platform::WaitSeconds WaitFor500ms{Time500ms};
inline constexpr platform::WaitSeconds WaitFor1s{Time1s};
inline constexpr platform::WaitSeconds WaitFor3s{Time3s};
inline constexpr platform::WaitSeconds WaitFor5s{Time5s};
inline constexpr platform::WaitRealSeconds WaitForRealtime1s{Time1s};

}  // namespace banyox::YieldConst
