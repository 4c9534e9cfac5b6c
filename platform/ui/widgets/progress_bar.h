// A panel whose image "bar" shows a value, and whose child "percent" spells it out.
#pragma once

#include "platform/ui/panel.h"

namespace platform::ui {

class ProgressBar : public Panel {
public:
    double Value() const { return value_; }
    // Ends a running `TweenValue`, without completing it.
    void SetValue(double value);
    double Max() const { return max_; }
    void SetMax(double max);

    // At an even pace, on unscaled time. It replaces an earlier one, which does not complete.
    Tween TweenValue(double value, float seconds);

private:
    void Show(double value);

    double value_ = 0;
    double max_ = 100;
    Tween tween_;
};

}  // namespace platform::ui
