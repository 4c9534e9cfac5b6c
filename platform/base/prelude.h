// The everyday idioms, under their short names in the framework's and the game's namespaces.
#pragma once

#include "platform/base/callback.h"
#include "platform/base/error.h"
#include "platform/base/format.h"
#include "platform/base/json.h"
#include "platform/base/math.h"
#include "platform/base/object.h"
#include "platform/base/ordered_map.h"
#include "platform/base/payload.h"

namespace platform {

class Component;
class Routine;
class SceneObject;

namespace prelude {
using platform::Action, platform::Bind, platform::BindUnowned, platform::Callback;
using platform::Cast, platform::Create, platform::Handle, platform::Object, platform::Owned;
using platform::Color, platform::Rect, platform::Vec2, platform::Vec3;
using platform::Component, platform::Routine, platform::SceneObject;
using platform::Error, platform::Guarded;
using platform::Format, platform::ToText;
using platform::Json, platform::OrderedMap, platform::Payload;
}  // namespace prelude

}  // namespace platform

namespace banyox {
using namespace platform::prelude;
}

// The game is written on the framework and uses its names freely.
namespace tarvok {
using namespace banyox;
}
