// What the names inside one definition of a layout refer to, while a panel is being built from it.
#pragma once

#include "platform/ui/layout/attributes.h"
#include "platform/ui/panel.h"

namespace platform::ui {

// "cont:a,b": that controller is on one of those pages.
struct PageCondition {
    Handle<Controller> controller;
    std::vector<int> pages;

    bool Holds() const { return std::ranges::count(pages, controller->SelectedIndex()) > 0; }
};

struct Scope {
    Panel& panel;
    const Package& package;
    bool declaresFields = false;  // False in the definitions that the panel's own starts from.
    std::vector<Widget*> named;

    // Each fails when a name in the attribute is unknown. "state" is the nearest button's, from `from` upwards.
    Widget& FindTarget(const Attribute& path) const;
    Controller& FindController(const Attribute& name, Widget& from) const;
    PageCondition ReadCondition(const Attribute& condition, Widget& from) const;
};

}  // namespace platform::ui
