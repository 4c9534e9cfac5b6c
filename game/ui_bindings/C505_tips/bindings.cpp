// Generated from assets/ui/C505_tips.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/C505_tips/bindings.h"

#include "platform/ui/packages.h"

namespace UI::C505_tips {

Owned<com_tips> com_tips::CreateInstance() {
    return ui::Packages::CreateAs<UI::C505_tips::com_tips>("C505_tips", "com_tips");
}

void com_tips::BindFields() {
    BindChild(com_tipContent, 0, "com_tipContent");
}

Owned<com_tipContent> com_tipContent::CreateInstance() {
    return ui::Packages::CreateAs<UI::C505_tips::com_tipContent>("C505_tips", "com_tipContent");
}

void com_tipContent::BindFields() {
    BindChild(text_content, 0, "text_content");
    BindTransition(tra_rise, 0, "tra_rise");
}

void C505_tipsBinder::BindAll() {
    ui::Packages::RegisterClass<com_tips>();
    ui::Packages::RegisterClass<com_tipContent>();
}

}  // namespace UI::C505_tips
