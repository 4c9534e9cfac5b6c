// Two shorthands over the UI toolkit.
#pragma once

#include "platform/base/prelude.h"

namespace platform::ui {
class Widget;
}

namespace banyox::UiKitHelper {

// Whether the finger or the pointer is on a widget.
bool IsPointerOnUI();

// Replaces the widget's drop handlers. A dropped EventObjWithParam has its action called with `param`, or with the
// widget when there is none; any other drop is ignored.
void SetDrop(platform::ui::Widget& component, Payload param = {});

}  // namespace banyox::UiKitHelper
