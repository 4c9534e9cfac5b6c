/*
 * Lays cells along one axis and scrolls by moving their slots, not the list. `Rearrange` is the
 * full pass: it refits, sets the scroller's range and calls `PlaceCells`, which motion calls on
 * its own. In a virtual list `PlaceCells` first recycles cells, and `shownItems_` records the item
 * that each one holds. Changes to cells come back through `OnChildChanged`, and `isArranging_`
 * makes `Rearrange` ignore them during a pass. `Tick` advances the scroller in the animation phase
 * until it rests.
 */
#include "platform/ui/widgets/list.h"

#include "platform/base/error.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/base/time.h"
#include "platform/scene/engine.h"

namespace platform::ui {
namespace {

constexpr int kNoItem = -1;

// Keeps the changes that arranging makes from starting another arrangement.
class Arranging {
public:
    explicit Arranging(bool& flag) : flag_(flag), before_(std::exchange(flag, true)) {}
    // Puts back the former value instead of false, so that an inner guard does not end an outer
    // one.
    ~Arranging() { flag_ = before_; }

private:
    bool& flag_;
    bool before_;
};

}  // namespace

List::List() { clipsChildren = true; }

void List::SetSettings(Settings settings) {
    settings_ = std::move(settings);
    clipsChildren = settings_.scrolls;
    Rearrange();
}

void List::SetVirtual() {
    if (isVirtual_) return;
    // The present cells become the items, so `ItemCount` is the same before and after the switch.
    virtualCount_ = ChildCount();
    isVirtual_ = true;
    Rearrange();
}

void List::SetItemCount(int count) {
    count = std::max(count, 0);
    {
        const Arranging arranging(isArranging_);
        if (isVirtual_) {
            virtualCount_ = count;
            // With its record emptied, `RecycleCells` renders all its cells again, even at an
            // unchanged count.
            shownItems_.clear();
            if (ChildCount() == 0 && count > 0) SetCellCount(1);  // To learn the size of a cell.
        } else {
            SetCellCount(count);
            for (int index = 0; index < ChildCount(); ++index) Render(index, ChildAt(index));
        }
    }
    // Comes after the guard's block, since `Rearrange` returns at once while the flag is set.
    Rearrange();
}

// Cells leave from the end and the last to go is the first to return, which keeps their indices.
// Going from 5 to 3 stores cells 4 and 3, and going to 4 takes back cell 3.
void List::SetCellCount(int count) {
    while (ChildCount() > count) spareCells_.push_back(Children().back()->RemoveFromParent());
    while (ChildCount() < count) {
        if (spareCells_.empty() && !settings_.makeCell) throw Error(Format("List '{0}' has no cell to make", name));
        if (spareCells_.empty()) spareCells_.push_back(settings_.makeCell());
        Widget& cell = AddChild(std::move(spareCells_.back()));
        spareCells_.pop_back();
        cell.SetOffset(Vec2(0));
    }
}

void List::Render(int index, Widget& cell) {
    if (itemRenderer) itemRenderer(index, Cast<Panel>(cell));
}

Widget* List::FindCell(int index) const {
    if (index < 0 || index >= ItemCount()) return nullptr;
    if (!isVirtual_) return &ChildAt(index);
    // A child's place among the children equals its place in `shownItems_`, so the position found
    // is the child's index.
    const auto shown = std::ranges::find(shownItems_, index);
    return shown == shownItems_.end() ? nullptr : &ChildAt(static_cast<int>(shown - shownItems_.begin()));
}

Widget* List::FindChild(std::string_view childName) const {
    const std::optional<int> index = ParseNumber<int>(childName);
    return index ? FindCell(*index) : Panel::FindChild(childName);
}

int List::Axis() const { return settings_.layout == Layout::Row || settings_.layout == Layout::Pages ? 0 : 1; }

Vec2 List::CellSize() const {
    if (settings_.layout == Layout::Pages) return Size();
    return ChildCount() > 0 ? ChildAt(0).Size() : Vec2(0);
}

int List::CellsPerLine() const {
    if (settings_.layout != Layout::Grid) return 1;
    if (settings_.columns > 0) return settings_.columns;
    // A line of n cells has n - 1 gaps, so one more gap is added to make the division even. A
    // width of 320 with padding 10, gap 10 and cells of 90 gives 310 / 100, so 3 cells.
    const float room = Width() - 2 * settings_.padding.x + settings_.gap.x;
    return std::max(static_cast<int>(room / std::max(CellSize().x + settings_.gap.x, 1.f)), 1);
}

// Where an item lies along the axis of scrolling, from the start of the content.
List::Span List::SpanOf(int index) const {
    const int axis = Axis();
    if (settings_.layout == Layout::Pages) return {Width() * static_cast<float>(index), Width()};
    float start = settings_.padding[axis];
    if (IsUniform()) {
        const float length = CellSize()[axis];
        return {start + static_cast<float>(index / CellsPerLine()) * (length + settings_.gap[axis]), length};
    }
    // Cells of differing sizes have to be summed from the first, so the cost grows with the index.
    for (int before = 0; before < index; ++before) start += ChildAt(before).Size()[axis] + settings_.gap[axis];
    return {start, ChildAt(index).Size()[axis]};
}

Vec2 List::ContentSize() const {
    if (ItemCount() == 0) return Vec2(0);
    const int axis = Axis();
    const int across = 1 - axis;
    const Span last = SpanOf(ItemCount() - 1);
    Vec2 content(0);
    for (const Owned<Widget>& cell : Children()) content[across] = std::max(content[across], cell->Size()[across]);
    // The widest cell stands for each column: 3 columns of 90 with gap 10 and padding 10 make 310.
    content[across] += 2 * settings_.padding[across] +
                       static_cast<float>(CellsPerLine() - 1) * (content[across] + settings_.gap[across]);
    content[axis] = last.start + last.length + (settings_.layout == Layout::Pages ? 0 : settings_.padding[axis]);
    return content;
}

Vec2 List::Measure(Vec2) { return ContentSize(); }

void List::OnChildChanged() { Rearrange(); }

void List::OnResized() {
    Panel::OnResized();
    Rearrange();
}

void List::Rearrange() {
    if (isArranging_) return;
    {
        const Arranging arranging(isArranging_);
        Refit();
        const float overflow = settings_.scrolls ? ContentSize()[Axis()] - Size()[Axis()] : 0;
        // Set after `Refit`, which can change the size that the overflow is measured against.
        scroller_.SetRange(overflow, settings_.layout == Layout::Pages ? Width() : 0);
    }
    PlaceCells();
}

// A virtual list keeps just enough cells to cover its view. Item i is always shown by the cell i modulo their count,
// so that scrolling by one line renders one line.
int List::RecycleCells() {
    const float pitch = std::max(CellSize()[Axis()] + settings_.gap[Axis()], 1.f);
    // The extra line covers a first line that is partly scrolled away: a view of 500 with a pitch
    // of 100 takes 6.
    const int lines = static_cast<int>(std::ceil(Size()[Axis()] / pitch)) + 1;
    const int count = std::min(virtualCount_, lines * CellsPerLine());
    if (count != ChildCount() || count != std::ssize(shownItems_)) {
        SetCellCount(count);
        // A new count changes which cell an item falls to, so every record is void and every cell
        // is rendered.
        shownItems_.assign(count, kNoItem);
    }
    // Near the end the window stops at the last items: 20 items and 6 cells give 14 at most. With
    // no items, the -1 becomes 0.
    const int first = std::clamp(FirstIndexInView(), 0, virtualCount_ - count);
    for (int index = first; index < first + count; ++index) {
        // With 6 cells, moving the first item from 4 to 5 renders only item 10, in the cell that
        // item 4 leaves.
        if (std::exchange(shownItems_[index % count], index) != index) Render(index, ChildAt(index % count));
    }
    return first;
}

void List::PlaceCells() {
    const Arranging arranging(isArranging_);
    const int first = isVirtual_ ? RecycleCells() : 0;
    const int axis = Axis();
    // `align` shares out spare room only; content longer than the list has none and starts at
    // minus the scroll position.
    const float lead = std::max(Size()[axis] - ContentSize()[axis], 0.f) * settings_.align - scroller_.Position();
    float next = lead + settings_.padding[axis];
    for (int index = first; index < first + ChildCount(); ++index) {
        Widget& cell = ChildAt(index % ChildCount());
        // Cells of differing sizes use the running `next`, which spares `SpanOf` its sum for each
        // of them.
        const Span span = IsUniform() ? SpanOf(index) : Span{next - lead, cell.Size()[axis]};
        PlaceCell(cell, index, lead + span.start + span.length / 2);
        next += span.length + settings_.gap[axis];
    }
}

// Across the axis of scrolling, a line of cells is centred.
void List::PlaceCell(Widget& cell, int index, float middle) const {
    const int across = 1 - Axis();
    const int perLine = CellsPerLine();
    // Counted in cells from the middle of the line: -1, 0 and 1 for three, -0.5 and 0.5 for two.
    const float fromMiddle = static_cast<float>(index % perLine) - static_cast<float>(perLine - 1) / 2;
    cell.parentAnchor_ = Vec2(0);
    cell.ownAnchor_ = Vec2(0.5f);
    cell.slot_[Axis()] = middle;
    cell.slot_[across] = Size()[across] / 2 + fromMiddle * (cell.Size()[across] + settings_.gap[across]);
}

int List::FirstIndexInView() const {
    if (ItemCount() == 0) return -1;
    // Less than a pixel of a cell does not count as in view.
    const float edge = scroller_.Position() + 1;
    // Searches for the first item that ends beyond the edge, relying on ends that rise with the
    // index. With cells of 100 and no gaps, position 250 gives item 2. Past the end it settles on
    // the last item.
    int low = 0;
    for (int high = ItemCount() - 1; low < high;) {
        const int middle = (low + high) / 2;
        const Span span = SpanOf(middle);
        if (span.start + span.length > edge) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

void List::SetScrollPosition(float position, bool isAnimated) {
    if (isAnimated) {
        scroller_.GlideTo(position);
        return KeepMoving();
    }
    scroller_.JumpTo(position);
    // Ends a running scroll without `onScrollEnd`, which `Tick` alone raises.
    Engine::Leave(FramePhase::Animation, Bind(this, &List::Tick));
    PlaceCells();
}

void List::ScrollToView(int index, bool isAnimated) {
    if (index < 0 || index >= ItemCount()) throw Error(Format("List '{0}' has no item {1}", name, index));
    const Span span = SpanOf(index);
    const float showingEnd = span.start + span.length - Size()[Axis()];
    // In a view of 300, an item from 400 to 500 allows positions 200 to 400, and the nearest is
    // taken. The start is applied last, so a cell longer than the view shows its beginning.
    SetScrollPosition(std::min(std::max(ScrollPosition(), showingEnd), span.start), isAnimated);
}

bool List::CatchMotion() { return scroller_.Catch(); }

bool List::BeginDrag(Vec2 travel) {
    if (!scroller_.CanScroll() || std::abs(travel[Axis()]) < std::abs(travel[1 - Axis()])) return false;
    scroller_.Grab();
    KeepMoving();
    return true;
}

void List::Drag(Vec2 from, Vec2 to) {
    // Both points are made local first, so that a scaled list keeps pace with the pointer.
    // Dragging back towards the start of the axis scrolls forward.
    scroller_.DragBy((GlobalToLocal(from) - GlobalToLocal(to))[Axis()]);
    KeepMoving();
}

void List::EndDrag() { scroller_.Release(); }

bool List::TurnWheel(float notches) {
    if (!scroller_.CanScroll()) return false;
    scroller_.TurnWheel(notches);
    KeepMoving();
    return true;
}

void List::KeepMoving() {
    // Leaves first, so that repeated calls keep one `Tick` joined.
    Engine::Leave(FramePhase::Animation, Bind(this, &List::Tick));
    Engine::Join(FramePhase::Animation, Bind(this, &List::Tick));
}

void List::Tick() {
    if (IsDisposed()) return;
    scroller_.Advance(std::min(Time::UnscaledDelta(), Time::kMaxDelta));
    PlaceCells();
    if (!scroller_.IsAtRest()) return;
    // Left before the event runs, so that a scroll started by a handler stays joined.
    Engine::Leave(FramePhase::Animation, Bind(this, &List::Tick));
    onScrollEnd();
}

}  // namespace platform::ui
