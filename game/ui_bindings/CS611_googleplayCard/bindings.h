// Generated from assets/ui/CS611_googleplayCard.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::CS611_googleplayCard {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_gpCardCongratulations;
class com_gpCardExchange;
class com_googleNumber;
class com_lightyellow;

class com_gpCardCongratulations final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://waqepoadotbp0";
    static Owned<UI::CS611_googleplayCard::com_gpCardCongratulations> CreateInstance();

    Handle<ui::Button> btn_googleClaim;
    Handle<ui::Button> btn_noThanks;
    Handle<ui::TextField> text_value;
    Handle<ui::Graph> graph_rain;
    Handle<ui::Loader> gld_gpCardEndPos;
    Handle<ui::Image> img_gpCard1;
    Handle<ui::Image> img_gpCard2;
    Handle<ui::Image> img_gpCard3;
    Handle<ui::Image> img_gpCard4;
    Handle<ui::Image> img_gpCard5;
    Handle<ui::Transition> tra_cashcongratulations;

private:
    void BindFields() override;
};

class com_gpCardExchange final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://waqepoadotbpd";
    static Owned<UI::CS611_googleplayCard::com_gpCardExchange> CreateInstance();

    Handle<ui::Graph> graph_rain;
    Handle<ui::Button> btn_exchange;
    Handle<UI::CS611_googleplayCard::com_googleNumber> com_googleNumber;
    Handle<ui::Transition> tra_googleExchange;

private:
    void BindFields() override;
};

class com_googleNumber final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://waqepoadotbpf";
    static Owned<UI::CS611_googleplayCard::com_googleNumber> CreateInstance();

    Handle<ui::TextField> text_value;
    Handle<ui::Button> btn_close;
    Handle<ui::TextField> text_exchangeTip;

private:
    void BindFields() override;
};

class com_lightyellow final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://waqepoadotbp2";
    static Owned<UI::CS611_googleplayCard::com_lightyellow> CreateInstance();

    Handle<ui::Transition> tra_lightyellow;

private:
    void BindFields() override;
};

struct CS611_googleplayCardBinder {
    static void BindAll();
};

}  // namespace UI::CS611_googleplayCard
