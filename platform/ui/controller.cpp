/*
 * Selects one page of a named set and tells the layout's effects first, then the outside
 * listeners; selecting by name ends in selecting by index.
 */
#include "platform/ui/controller.h"

#include "platform/base/error.h"
#include "platform/base/format.h"
#include "platform/base/log.h"

namespace platform::ui {

Controller::Controller(std::string name, std::vector<std::string> pages)
    : name_(std::move(name)), pages_(std::move(pages)) {}

int Controller::IndexOf(std::string_view page) const {
    const auto found = std::ranges::find(pages_, page);
    return found == pages_.end() ? -1 : static_cast<int>(found - pages_.begin());
}

void Controller::SetSelectedIndex(int index) {
    if (index < 0 || index >= PageCount()) throw Error(Format("Controller '{0}' has no page {1}", name_, index));
    // Page 0 is selected from the start, so selecting it first runs no effects.
    if (index == selected_) return;
    // Stored before anyone is told, so that a listener reads the new page.
    selected_ = index;
    effects_();
    onChanged();
}

void Controller::SetSelectedPage(std::string_view page) {
    const int index = IndexOf(page);
    if (index < 0) {
        Log::Warning(Format("Controller '{0}' has no page '{1}'", name_, page));
        return;
    }
    SetSelectedIndex(index);
}

}  // namespace platform::ui
