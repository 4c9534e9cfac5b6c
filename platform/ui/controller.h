// A named set of pages that switches a panel between its visual states.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/event.h"

namespace platform::ui {

class Controller final : public Object {
public:
    Controller(std::string name, std::vector<std::string> pages);

    const std::string& Name() const { return name_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    // -1 when there is no such page.
    int IndexOf(std::string_view page) const;

    int SelectedIndex() const { return selected_; }
    // Throws when there is no such page.
    void SetSelectedIndex(int index);
    const std::string& SelectedPage() const { return pages_[selected_]; }
    // Page names may come from the server, so an unknown one only logs a warning and changes nothing.
    void SetSelectedPage(std::string_view page);

    // For the layout: runs on every change of page, before `onChanged`.
    void AddEffect(Action effect) { effects_.Add(std::move(effect)); }

    Event<> onChanged;

private:
    std::string name_;
    std::vector<std::string> pages_;
    int selected_ = 0;
    Event<> effects_;
};

}  // namespace platform::ui
