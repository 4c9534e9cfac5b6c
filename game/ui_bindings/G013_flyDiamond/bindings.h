// Generated from assets/ui/G013_flyDiamond.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::G013_flyDiamond {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_flyProperty;

class com_flyProperty final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://iwf8rbdi82840";
    static Owned<UI::G013_flyDiamond::com_flyProperty> CreateInstance();

    Handle<ui::Image> graph_diamond1;
    Handle<ui::Image> graph_diamond2;
    Handle<ui::Image> graph_diamond3;
    Handle<ui::Image> graph_diamond4;
    Handle<ui::Image> graph_diamond5;
    Handle<ui::Image> graph_cash1;
    Handle<ui::Image> graph_cash2;
    Handle<ui::Image> graph_cash3;
    Handle<ui::Image> graph_cash4;
    Handle<ui::Image> graph_cash5;
    Handle<ui::Loader> gld_flyDiamondEndPos;
    Handle<ui::Loader> gld_flyCashEndPos;

private:
    void BindFields() override;
};

struct G013_flyDiamondBinder {
    static void BindAll();
};

}  // namespace UI::G013_flyDiamond
