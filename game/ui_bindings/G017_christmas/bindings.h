// Generated from assets/ui/G017_christmas.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::G017_christmas {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_christmas;
class btn_exchange;
class btn_home;
class com_condition;
class com_lollipopNum;
class com_ppcardChristmas;
class com_starPpcard;

class com_christmas final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://dc2ahe9ryb6a0";
    static Owned<UI::G017_christmas::com_christmas> CreateInstance();

    Handle<UI::G017_christmas::com_lollipopNum> com_lollipopNum;
    Handle<ui::List> list_paypalItems;
    Handle<UI::G017_christmas::btn_home> btn_home;
    Handle<ui::Button> btn_lollipopWallet;
    Handle<ui::TextField> text_ppCard;

private:
    void BindFields() override;
};

class btn_exchange final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://dc2ahe9rwn9ie";
    static Owned<UI::G017_christmas::btn_exchange> CreateInstance();

    Handle<ui::Controller> cont_exchange;

private:
    void BindFields() override;
};

class btn_home final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://dc2ahe9ryb6a9";
    static Owned<UI::G017_christmas::btn_home> CreateInstance();

    Handle<ui::TextField> text_home;

private:
    void BindFields() override;
};

class com_condition final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://dc2ahe9rh80en";
    static Owned<UI::G017_christmas::com_condition> CreateInstance();

    Handle<ui::Controller> cont_condition;
    Handle<ui::TextField> text_desc;
    Handle<UI::G017_christmas::com_starPpcard> com_star;

private:
    void BindFields() override;
};

class com_lollipopNum final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://dc2ahe9rvy72b";
    static Owned<UI::G017_christmas::com_lollipopNum> CreateInstance();

    Handle<ui::TextField> text_num;

private:
    void BindFields() override;
};

class com_ppcardChristmas final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://dc2ahe9rwn9id";
    static Owned<UI::G017_christmas::com_ppcardChristmas> CreateInstance();

    Handle<ui::TextField> text_price;
    Handle<UI::G017_christmas::btn_exchange> btn_exchange;
    Handle<UI::G017_christmas::com_condition> com_condition1;
    Handle<UI::G017_christmas::com_condition> com_condition2;
    Handle<UI::G017_christmas::com_condition> com_condition3;
    Handle<ui::TextField> text_date;

private:
    void BindFields() override;
};

class com_starPpcard final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://dc2ahe9rwn9ic";
    static Owned<UI::G017_christmas::com_starPpcard> CreateInstance();

    Handle<ui::Controller> cont_starPpcard;

private:
    void BindFields() override;
};

struct G017_christmasBinder {
    static void BindAll();
};

}  // namespace UI::G017_christmas
