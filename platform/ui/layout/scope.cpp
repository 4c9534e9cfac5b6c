/*
 * Resolves the names written in a definition to widgets, controllers and page indexes.
 * ReadCondition relies on FindController for the part before the colon, and a name that leads
 * nowhere is reported through the attribute it came from.
 */
#include "platform/ui/layout/scope.h"

#include "platform/ui/widgets/button.h"

namespace platform::ui {

Widget& Scope::FindTarget(const Attribute& path) const {
    const size_t slash = path.text.find('/');
    const std::string_view first = path.text.substr(0, slash);
    const auto written = std::ranges::find(named, first, &Widget::name);
    // Widgets in `named` come before the panel's own children of the same name. For "box/icon"
    // only "box" is looked up here, and the rest goes to FindPath.
    Widget* target = written != named.end() ? *written : panel.FindChild(first);
    if (slash != std::string_view::npos) {
        const auto* outer = dynamic_cast<Panel*>(target);
        // A first widget that is missing or is no panel gives null, which ends in the same failure
        // below.
        target = outer ? outer->FindPath(path.text.substr(slash + 1)) : nullptr;
    }
    if (!target) path.Fail("names no widget");
    return *target;
}

Controller& Scope::FindController(const Attribute& name, Widget& from) const {
    if (Controller* controller = panel.FindController(name.text)) return *controller;
    // Starts at `from` itself, so a button can refer to its own state. At each level the button's
    // state is tried before the panel's controllers.
    for (Widget* widget = &from; widget; widget = widget->Parent()) {
        auto* button = dynamic_cast<Button*>(widget);
        if (button && name.text == button->State().Name()) return button->State();
        const auto* outer = dynamic_cast<Panel*>(widget);
        if (Controller* controller = outer ? outer->FindController(name.text) : nullptr) return *controller;
    }
    name.Fail("names no controller");
}

PageCondition Scope::ReadCondition(const Attribute& condition, Widget& from) const {
    const std::vector<Attribute> halves = condition.Split(':');
    if (halves.size() != 2) condition.Fail("is not \"controller:page\"");
    PageCondition result{FindController(halves[0], from)};
    for (const Attribute& page : halves[1].Split(',')) {
        result.pages.push_back(result.controller->IndexOf(page.text));
        // Negative indexes never stay in a finished condition, so its users can pass the pages on
        // unchecked.
        if (result.pages.back() < 0) page.Fail("names no page");
    }
    return result;
}

}  // namespace platform::ui
