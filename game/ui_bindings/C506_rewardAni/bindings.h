// Generated from assets/ui/C506_rewardAni.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::C506_rewardAni {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_rewardAni;

class com_rewardAni final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://msh2bq9ppwee0";
    static Owned<UI::C506_rewardAni::com_rewardAni> CreateInstance();

    Handle<ui::Loader> gld_reward1;
    Handle<ui::Loader> gld_reward2;
    Handle<ui::Loader> gld_reward3;
    Handle<ui::Loader> gld_reward4;
    Handle<ui::Loader> gld_reward5;
    Handle<ui::Loader> gld_reward6;
    Handle<ui::Loader> gld_reward7;
    Handle<ui::Transition> tra_rewardAni;

private:
    void BindFields() override;
};

struct C506_rewardAniBinder {
    static void BindAll();
};

}  // namespace UI::C506_rewardAni
