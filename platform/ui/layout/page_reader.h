// Reads what ties a widget to the pages of controllers.
#pragma once

#include "platform/ui/layout/scope.h"

namespace platform::ui {

// `show`, and a button's `switch`.
void ReadPageLinks(Widget& widget, Attributes& attributes, const Scope& scope);

// Sets the properties that can change by page, and makes them follow the <on> elements; of those, the last that holds
// wins. The widget's children must have been built.
void ReadPageProperties(Widget& widget, Attributes& attributes, std::span<const Item> changes, const Scope& scope);

}  // namespace platform::ui
