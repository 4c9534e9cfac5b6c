#include "game/gameplay/results/entrance_cover.h"

#include "platform/ui/widgets/graph.h"

namespace tarvok {

constexpr std::string_view kCoverName = "entranceCover";

void PlayCoveredEntrance(platform::ui::Panel& root, platform::ui::Transition& entrance) {
    // An entrance that starts again never completes its first play, whose cover would otherwise stay.
    if (platform::ui::Widget* earlier = root.FindChild(kCoverName)) earlier->Dispose();
    auto& cover = root.AddChild(platform::Create<platform::ui::Graph>());
    cover.name = kCoverName;
    cover.SetPosition({0, 0});
    cover.SetLengths(platform::ui::Length::Fill(), platform::ui::Length::Fill());
    cover.SetOpaque(true);
    entrance.Play(platform::Bind(&cover, &platform::ui::Widget::Dispose));
}

}  // namespace tarvok
