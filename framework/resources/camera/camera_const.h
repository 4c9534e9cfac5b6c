// Where the cameras stand: far apart, so that neither sees the other's content.
#pragma once

#include "platform/base/prelude.h"

namespace banyox::CameraConst {

inline constexpr Vec3 MainCameraPos{100, 100, 0};
inline constexpr Vec3 UICameraPos{10000, 10000, 0};

}  // namespace banyox::CameraConst
