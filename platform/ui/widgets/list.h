// Cells of one component in a column, a row, a grid or pages, scrolled by drag and wheel. Cells keep their identity:
// those that a lower count takes away come back, at the same index, with a higher one.
#pragma once

#include <functional>

#include "platform/ui/panel.h"
#include "platform/ui/scroller.h"

namespace platform::ui {

class List final : public Panel {
public:
    enum class Layout { Column, Row, Grid, Pages };

    struct Settings {
        Layout layout = Layout::Column;
        int columns = 0;  // Of a grid; 0 for as many as fit.
        Vec2 gap{0};
        Vec2 padding{0};
        float align = 0;  // Where cells that do not fill the list sit, from 0, the start, to 1.
        bool scrolls = true;
        std::function<Owned<Panel>()> makeCell;
    };

    List();
    void SetSettings(Settings settings);

    int ItemCount() const { return isVirtual_ ? virtualCount_ : ChildCount(); }
    // Renders every cell at once, even when the count is unchanged.
    void SetItemCount(int count);
    // From now on only the items in view have cells, which are all of one size and are rendered again as they scroll.
    void SetVirtual();

    // Null when that item has no cell now.
    Widget* FindCell(int index) const;
    Widget* FindChild(std::string_view childName) const override;

    // Along the list's one axis of scrolling, in pixels from the start.
    float ScrollPosition() const { return scroller_.Position(); }
    void SetScrollPosition(float position, bool isAnimated = false);
    // Scrolls no further than it takes to show the whole cell.
    void ScrollToView(int index, bool isAnimated = false);
    // -1 when there are no items.
    int FirstIndexInView() const;

    Callback<int /*index*/, Panel& /*cell*/> itemRenderer;
    // When a drag, the wheel or an animated scroll has come to rest.
    Event<> onScrollEnd;

protected:
    Vec2 Measure(Vec2 size) override;
    void OnChildChanged() override;
    void OnResized() override;
    bool IsOpaqueByKind() const override { return settings_.scrolls; }
    bool CatchMotion() override;
    bool BeginDrag(Vec2 travel) override;
    void Drag(Vec2 from, Vec2 to) override;
    void EndDrag() override;
    bool TurnWheel(float notches) override;

private:
    struct Span {
        float start = 0;
        float length = 0;
    };

    int Axis() const;
    bool IsUniform() const {
        return isVirtual_ || settings_.layout == Layout::Grid || settings_.layout == Layout::Pages;
    }
    int CellsPerLine() const;
    Vec2 CellSize() const;
    Vec2 ContentSize() const;
    Span SpanOf(int index) const;

    void SetCellCount(int count);
    void Render(int index, Widget& cell);
    void Rearrange();
    // Gives the first item that has a cell.
    int RecycleCells();
    void PlaceCells();
    void PlaceCell(Widget& cell, int index, float middle) const;
    void KeepMoving();
    void Tick();

    Settings settings_;
    Scroller scroller_;
    std::vector<Owned<Widget>> spareCells_;
    std::vector<int> shownItems_;  // Of a virtual list: the item that each child shows.
    int virtualCount_ = 0;
    bool isVirtual_ = false;
    bool isArranging_ = false;
};

}  // namespace platform::ui
