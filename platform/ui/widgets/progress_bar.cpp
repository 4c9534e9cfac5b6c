/*
 * Turns a value and its maximum into a share from 0 to 1 for the children to show. `Show` also
 * serves as the tween's setter, so ending the tween is left to its callers.
 */
#include "platform/ui/widgets/progress_bar.h"

#include "platform/base/format.h"
#include "platform/ui/widgets/image.h"

namespace platform::ui {

void ProgressBar::SetValue(double value) {
    tween_.Kill();
    Show(value);
}

void ProgressBar::SetMax(double max) {
    max_ = max;
    Show(value_);
}

Tween ProgressBar::TweenValue(double value, float seconds) {
    tween_.Kill();
    tween_ = Tweens::Property<&ProgressBar::Value, &ProgressBar::Show>(*this, value, seconds);
    return tween_.SetEase(Ease::Linear).SetUnscaled();
}

void ProgressBar::Show(double value) {
    value_ = value;
    const double share = max_ > 0 && value > 0 ? std::min(value / max_, 1.0) : 0;
    if (auto* bar = dynamic_cast<Image*>(FindChild("bar"))) {
        if (bar->fill == Image::Fill::None) bar->fill = Image::Fill::Squeezed;
        bar->fillAmount = static_cast<float>(share);
    }
    // The small addend offsets rounding: 0.29 * 100 falls just below 29 and would be cut to 28.
    if (Widget* percent = FindChild("percent")) percent->SetText(Format("{0}%", static_cast<int>(share * 100 + 1e-6)));
}

}  // namespace platform::ui
