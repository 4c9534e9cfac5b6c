// Generated from assets/ui/CS611_googleplayCard.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "game/ui_bindings/CS611_googleplayCard/bindings.h"

#include "platform/ui/packages.h"

namespace UI::CS611_googleplayCard {

Owned<com_gpCardCongratulations> com_gpCardCongratulations::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS611_googleplayCard::com_gpCardCongratulations>("CS611_googleplayCard", "com_gpCardCongratulations");
}

void com_gpCardCongratulations::BindFields() {
    BindChild(btn_googleClaim, 0, "btn_googleClaim");
    BindChild(btn_noThanks, 1, "btn_noThanks");
    BindChild(text_value, 2, "text_value");
    BindChild(graph_rain, 3, "graph_rain");
    BindChild(gld_gpCardEndPos, 4, "gld_gpCardEndPos");
    BindChild(img_gpCard1, 5, "img_gpCard1");
    BindChild(img_gpCard2, 6, "img_gpCard2");
    BindChild(img_gpCard3, 7, "img_gpCard3");
    BindChild(img_gpCard4, 8, "img_gpCard4");
    BindChild(img_gpCard5, 9, "img_gpCard5");
    BindTransition(tra_cashcongratulations, 0, "tra_cashcongratulations");
}

Owned<com_gpCardExchange> com_gpCardExchange::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS611_googleplayCard::com_gpCardExchange>("CS611_googleplayCard", "com_gpCardExchange");
}

void com_gpCardExchange::BindFields() {
    BindChild(graph_rain, 0, "graph_rain");
    BindChild(btn_exchange, 1, "btn_exchange");
    BindChild(com_googleNumber, 2, "com_googleNumber");
    BindTransition(tra_googleExchange, 0, "tra_googleExchange");
}

Owned<com_googleNumber> com_googleNumber::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS611_googleplayCard::com_googleNumber>("CS611_googleplayCard", "com_googleNumber");
}

void com_googleNumber::BindFields() {
    BindChild(text_value, 0, "text_value");
    BindChild(btn_close, 1, "btn_close");
    BindChild(text_exchangeTip, 2, "text_exchangeTip");
}

Owned<com_lightyellow> com_lightyellow::CreateInstance() {
    return ui::Packages::CreateAs<UI::CS611_googleplayCard::com_lightyellow>("CS611_googleplayCard", "com_lightyellow");
}

void com_lightyellow::BindFields() {
    BindTransition(tra_lightyellow, 0, "tra_lightyellow");
}

void CS611_googleplayCardBinder::BindAll() {
    ui::Packages::RegisterClass<com_gpCardCongratulations>();
    ui::Packages::RegisterClass<com_gpCardExchange>();
    ui::Packages::RegisterClass<com_googleNumber>();
    ui::Packages::RegisterClass<com_lightyellow>();
}

}  // namespace UI::CS611_googleplayCard
