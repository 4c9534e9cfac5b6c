// A layer of the UI: a panel that covers the root and lets touches through wherever it is empty.
#pragma once

#include "platform/ui/panel.h"

namespace platform::ui {

class Window final : public Panel {
public:
    // A new window on the stage, which owns it. A higher sorting order draws above a lower one.
    static Window& Show(std::string name, int sortingOrder);

    int SortingOrder() const { return sortingOrder_; }

private:
    int sortingOrder_ = 0;
};

}  // namespace platform::ui
