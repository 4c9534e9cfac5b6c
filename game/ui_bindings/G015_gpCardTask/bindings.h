// Generated from assets/ui/G015_gpCardTask.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::G015_gpCardTask {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_gpCardTask;
class com_gpCardSmall;
class com_gpCardSmall2;

class com_gpCardTask final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://1m3275uunmye0";
    static Owned<UI::G015_gpCardTask::com_gpCardTask> CreateInstance();

    Handle<ui::ProgressBar> pb_bar1;
    Handle<ui::ProgressBar> pb_bar2;
    Handle<ui::ProgressBar> pb_bar3;
    Handle<ui::ProgressBar> pb_bar4;
    Handle<ui::List> list_gpCardReward;
    Handle<ui::TextField> text_gpcLevel1;
    Handle<ui::TextField> text_gpcLevel2;
    Handle<ui::TextField> text_gpcLevel3;
    Handle<ui::TextField> text_gpcLevel4;
    Handle<ui::TextField> text_countDown;

private:
    void BindFields() override;
};

class com_gpCardSmall final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://1m3275uunmye8";
    static constexpr int Gpcard_normal = 0;
    static constexpr int Gpcard_received = 1;
    static constexpr int Gpcard_normal_() { return Gpcard_normal; }
    static constexpr int Gpcard_received_() { return Gpcard_received; }
    static Owned<UI::G015_gpCardTask::com_gpCardSmall> CreateInstance();

    Handle<ui::Controller> cont_gpCard;
    Handle<UI::G015_gpCardTask::com_gpCardSmall2> com_gpCard;
    Handle<ui::Image> img_light;
    Handle<ui::Transition> tra_available;

private:
    void BindFields() override;
};

class com_gpCardSmall2 final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://1m3275uunmyea";
    static Owned<UI::G015_gpCardTask::com_gpCardSmall2> CreateInstance();

    Handle<ui::TextField> text_cashNumber;

private:
    void BindFields() override;
};

struct G015_gpCardTaskBinder {
    static void BindAll();
};

}  // namespace UI::G015_gpCardTask
