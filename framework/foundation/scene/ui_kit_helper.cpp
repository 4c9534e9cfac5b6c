#include "framework/foundation/scene/ui_kit_helper.h"

#include "framework/core/input/event_util.h"
#include "platform/ui/stage.h"
#include "platform/ui/widget.h"

namespace banyox::UiKitHelper {

bool IsPointerOnUI() { return platform::ui::Stage::Instance().IsTouchOnUI(); }

void SetDrop(platform::ui::Widget& component, Payload param) {
    if (param.IsNone()) param = &component;
    component.onDrop.Set(Bind(&component, [param = std::move(param)](platform::ui::WidgetEvent& event) {
        if (const auto* dropped = event.data.TryAs<EventObjWithParam>()) dropped->action(param);
    }));
}

}  // namespace banyox::UiKitHelper
