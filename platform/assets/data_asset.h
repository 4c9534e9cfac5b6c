// The base of assets that are records of the game's own types. A layer that defines one gives it a kind, named
// after its files' extension, with `RegisterAssetKind`.
#pragma once

#include "platform/assets/asset.h"

namespace platform {

class DataAsset : public Asset {};

}  // namespace platform
