// Generated from assets/ui/G015_gpCardTask.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/G015_gpCardTask/bindings.h"

#include "platform/ui/packages.h"

namespace UI::G015_gpCardTask {

Owned<com_gpCardTask> com_gpCardTask::CreateInstance() {
    return ui::Packages::CreateAs<UI::G015_gpCardTask::com_gpCardTask>("G015_gpCardTask", "com_gpCardTask");
}

void com_gpCardTask::BindFields() {
    BindChild(pb_bar1, 0, "pb_bar1");
    BindChild(pb_bar2, 1, "pb_bar2");
    BindChild(pb_bar3, 2, "pb_bar3");
    BindChild(pb_bar4, 3, "pb_bar4");
    BindChild(list_gpCardReward, 4, "list_gpCardReward");
    BindChild(text_gpcLevel1, 5, "text_gpcLevel1");
    BindChild(text_gpcLevel2, 6, "text_gpcLevel2");
    BindChild(text_gpcLevel3, 7, "text_gpcLevel3");
    BindChild(text_gpcLevel4, 8, "text_gpcLevel4");
    BindChild(text_countDown, 9, "text_countDown");
}

Owned<com_gpCardSmall> com_gpCardSmall::CreateInstance() {
    return ui::Packages::CreateAs<UI::G015_gpCardTask::com_gpCardSmall>("G015_gpCardTask", "com_gpCardSmall");
}

void com_gpCardSmall::BindFields() {
    BindController(cont_gpCard, 0, "cont_gpCard");
    BindChild(com_gpCard, 0, "com_gpCard");
    BindChild(img_light, 1, "img_light");
    BindTransition(tra_available, 0, "tra_available");
}

Owned<com_gpCardSmall2> com_gpCardSmall2::CreateInstance() {
    return ui::Packages::CreateAs<UI::G015_gpCardTask::com_gpCardSmall2>("G015_gpCardTask", "com_gpCardSmall2");
}

void com_gpCardSmall2::BindFields() {
    BindChild(text_cashNumber, 0, "text_cashNumber");
}

void G015_gpCardTaskBinder::BindAll() {
    ui::Packages::RegisterClass<com_gpCardTask>();
    ui::Packages::RegisterClass<com_gpCardSmall>();
    ui::Packages::RegisterClass<com_gpCardSmall2>();
}

}  // namespace UI::G015_gpCardTask
