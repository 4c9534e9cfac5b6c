// Generated from assets/ui/G013_flyDiamond.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/G013_flyDiamond/bindings.h"

#include "platform/ui/packages.h"

namespace UI::G013_flyDiamond {

Owned<com_flyProperty> com_flyProperty::CreateInstance() {
    return ui::Packages::CreateAs<UI::G013_flyDiamond::com_flyProperty>("G013_flyDiamond", "com_flyProperty");
}

void com_flyProperty::BindFields() {
    BindChild(graph_diamond1, 0, "graph_diamond1");
    BindChild(graph_diamond2, 1, "graph_diamond2");
    BindChild(graph_diamond3, 2, "graph_diamond3");
    BindChild(graph_diamond4, 3, "graph_diamond4");
    BindChild(graph_diamond5, 4, "graph_diamond5");
    BindChild(graph_cash1, 5, "graph_cash1");
    BindChild(graph_cash2, 6, "graph_cash2");
    BindChild(graph_cash3, 7, "graph_cash3");
    BindChild(graph_cash4, 8, "graph_cash4");
    BindChild(graph_cash5, 9, "graph_cash5");
    BindChild(gld_flyDiamondEndPos, 10, "gld_flyDiamondEndPos");
    BindChild(gld_flyCashEndPos, 11, "gld_flyCashEndPos");
}

void G013_flyDiamondBinder::BindAll() {
    ui::Packages::RegisterClass<com_flyProperty>();
}

}  // namespace UI::G013_flyDiamond
