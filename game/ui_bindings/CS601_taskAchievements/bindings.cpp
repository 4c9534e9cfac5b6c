// Generated from assets/ui/CS601_taskAchievements.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/CS601_taskAchievements/bindings.h"

#include "platform/ui/packages.h"

namespace UI::CS601_taskAchievements {

Owned<com_taskAchievements> com_taskAchievements::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS601_taskAchievements::com_taskAchievements>("CS601_taskAchievements", "com_taskAchievements");
}

void com_taskAchievements::BindFields() {
    BindChild(btn_close, 0, "btn_close");
    BindChild(list_taskTreeList, 1, "list_taskTreeList");
}

Owned<com_taskTree> com_taskTree::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS601_taskAchievements::com_taskTree>("CS601_taskAchievements", "com_taskTree");
}

void com_taskTree::BindFields() {
    BindController(cont_taskType, 0, "cont_taskType");
    BindChild(text_title, 0, "text_title");
    BindChild(list_taskList, 1, "list_taskList");
}

Owned<com_taskItem> com_taskItem::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS601_taskAchievements::com_taskItem>("CS601_taskAchievements", "com_taskItem");
}

void com_taskItem::BindFields() {
    BindController(cont_taskType, 0, "cont_taskType");
    BindChild(text_taskDescribe, 0, "text_taskDescribe");
    BindChild(pb_taskProgress, 1, "pb_taskProgress");
    BindChild(text_rewardValue, 2, "text_rewardValue");
    BindChild(btn_claim, 3, "btn_claim");
    BindChild(text_taskProgress, 4, "text_taskProgress");
}

void CS601_taskAchievementsBinder::BindAll() {
    ui::Packages::RegisterClass<com_taskAchievements>();
    ui::Packages::RegisterClass<com_taskTree>();
    ui::Packages::RegisterClass<com_taskItem>();
}

}  // namespace UI::CS601_taskAchievements
