#include "platform/ui/widgets/window.h"

#include "platform/ui/stage.h"

namespace platform::ui {

Window& Window::Show(std::string name, int sortingOrder) {
    Owned<Window> window = Create<Window>();
    window->name = std::move(name);
    window->sortingOrder_ = sortingOrder;
    window->SetLengths(Length::Fill(), Length::Fill());

    Panel& root = Stage::Instance().Root();
    const auto above = std::ranges::find_if(root.Children(), [&](const Owned<Widget>& child) {
        const auto* other = dynamic_cast<const Window*>(child.get());
        return other && other->sortingOrder_ > sortingOrder;
    });
    return root.AddChildAt(std::move(window), static_cast<int>(above - root.Children().begin()));
}

}  // namespace platform::ui
