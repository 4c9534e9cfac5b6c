/*
 * Sizes a group to its children and, once a line is set, places them one after another along its
 * axis. A changed child refits the group before lining up, because the spare room depends on the
 * new size.
 */
#include "platform/ui/widgets/group.h"

namespace platform::ui {

void Group::SetLine(Line line) {
    line_ = line;
    OnChildChanged();
}

Vec2 Group::Measure(Vec2) { return ContentSize(); }

Vec2 Group::ContentSize() const {
    Vec2 content(0);
    int count = 0;
    for (const Owned<Widget>& child : Children()) {
        if (!child->IsShown() || !child->TakesRoomInLine()) continue;
        for (int axis : {0, 1}) {
            // A side that follows the group's cannot also decide it.
            const float length = child->LengthOn(axis).share == 0 ? child->Size()[axis] : 0;
            const bool isAlong = line_ && line_->axis == axis;
            content[axis] = isAlong ? content[axis] + length : std::max(content[axis], length);
        }
        ++count;
    }
    // Gaps lie between counted children only: widths 30 and 50 with a gap of 10 make 90.
    if (line_ && count > 1) content[line_->axis] += line_->gap * static_cast<float>(count - 1);
    return content;
}

void Group::OnChildChanged() {
    Refit();
    LineUp();
}

void Group::OnResized() {
    Panel::OnResized();
    LineUp();
}

void Group::LineUp() {
    if (!line_) return;
    const int axis = line_->axis;
    // With a size of 200, content of 90 and `align` 0.5, the first child starts at 55.
    float next = (Size()[axis] - ContentSize()[axis]) * line_->align;
    for (const Owned<Widget>& child : Children()) {
        child->parentAnchor_[axis] = child->ownAnchor_[axis] = 0;
        child->slot_[axis] = next;
        if (child->IsShown() && child->TakesRoomInLine()) next += child->Size()[axis] + line_->gap;
    }
}

}  // namespace platform::ui
