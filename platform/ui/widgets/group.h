// Holds widgets that move, fade and hide together, and may line them up as a row or a column.
#pragma once

#include "platform/ui/panel.h"

namespace platform::ui {

class Group final : public Panel {
public:
    struct Line {
        int axis = 0;  // 0 for a row, 1 for a column.
        float gap = 0;
        float align = 0.5f;  // Where spare room leaves the line, from 0, the start, to 1.
    };

    void SetLine(Line line);

protected:
    Vec2 Measure(Vec2 size) override;
    void OnChildChanged() override;
    void OnResized() override;

private:
    Vec2 ContentSize() const;
    void LineUp();

    std::optional<Line> line_;
};

}  // namespace platform::ui
