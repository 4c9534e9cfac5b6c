// Reads the animations of a layout.
#pragma once

#include "platform/ui/layout/scope.h"

namespace platform::ui {

// A <transition> of the scope's definition. Its targets must have been built.
Owned<Transition> ReadTransition(const XmlElement& element, const Scope& scope);

// A widget's own animation: its `animate` and the <tween>s written inside it. Null when it has neither.
Owned<Transition> ReadAnimation(Widget& widget, const Attribute* animate, std::span<const Item> tweens);

}  // namespace platform::ui
