// Generated from assets/ui/CS601_taskAchievements.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::CS601_taskAchievements {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_taskAchievements;
class com_taskTree;
class com_taskItem;

class com_taskAchievements final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://c82c1u9erqkh16";
    static Owned<UI::CS601_taskAchievements::com_taskAchievements> CreateInstance();

    Handle<ui::Button> btn_close;
    Handle<ui::List> list_taskTreeList;

private:
    void BindFields() override;
};

class com_taskTree final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://c82c1u9ed4qv1s";
    static constexpr int Tasktype_Daily = 0;
    static constexpr int Tasktype_Achievement = 1;
    static constexpr int Tasktype_Daily_() { return Tasktype_Daily; }
    static constexpr int Tasktype_Achievement_() { return Tasktype_Achievement; }
    static Owned<UI::CS601_taskAchievements::com_taskTree> CreateInstance();

    Handle<ui::Controller> cont_taskType;
    Handle<ui::TextField> text_title;
    Handle<ui::List> list_taskList;

private:
    void BindFields() override;
};

class com_taskItem final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://c82c1u9e68nt13";
    static constexpr int Tasktype_Daily = 0;
    static constexpr int Tasktype_Achievement = 1;
    static constexpr int Tasktype_Daily_() { return Tasktype_Daily; }
    static constexpr int Tasktype_Achievement_() { return Tasktype_Achievement; }
    static Owned<UI::CS601_taskAchievements::com_taskItem> CreateInstance();

    Handle<ui::Controller> cont_taskType;
    Handle<ui::TextField> text_taskDescribe;
    Handle<ui::ProgressBar> pb_taskProgress;
    Handle<ui::TextField> text_rewardValue;
    Handle<ui::Button> btn_claim;
    Handle<ui::TextField> text_taskProgress;

private:
    void BindFields() override;
};

struct CS601_taskAchievementsBinder {
    static void BindAll();
};

}  // namespace UI::CS601_taskAchievements
