// Generated from assets/ui/G002_selectionknif.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::G002_selectionknif {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_selectionknif;
class btn_ad;
class btn_home;
class btn_unlock;
class com_content;
class com_knifeList;
class com_knifeicon;
class com_lightmove;
class com_select;
class com_skin;

class com_selectionknif final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://zvradpgeht66m";
    static Owned<UI::G002_selectionknif::com_selectionknif> CreateInstance();

    Handle<UI::G002_selectionknif::com_content> com_content;

private:
    void BindFields() override;
};

class btn_ad final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://zvradpgeu7hp1d";
    static constexpr int Showstatus_diamonds = 0;
    static constexpr int Showstatus_downTime = 1;
    static constexpr int Showstatus_diamonds_() { return Showstatus_diamonds; }
    static constexpr int Showstatus_downTime_() { return Showstatus_downTime; }
    static Owned<UI::G002_selectionknif::btn_ad> CreateInstance();

    Handle<ui::Controller> cont_showStatus;
    Handle<ui::TextField> text_downTime;
    Handle<ui::TextField> text_number;

private:
    void BindFields() override;
};

class btn_home final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://zvradpgeh7xv17";
    static Owned<UI::G002_selectionknif::btn_home> CreateInstance();

    Handle<ui::TextField> text_home;

private:
    void BindFields() override;
};

class btn_unlock final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://zvradpgeu7hp1c";
    static Owned<UI::G002_selectionknif::btn_unlock> CreateInstance();

    Handle<ui::TextField> text_number;
    Handle<ui::TextField> text_unlock;

private:
    void BindFields() override;
};

class com_content final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://zvradpgevusq1i";
    static Owned<UI::G002_selectionknif::com_content> CreateInstance();

    Handle<UI::G002_selectionknif::btn_home> btn_home;
    Handle<UI::G002_selectionknif::btn_unlock> btn_unlock;
    Handle<UI::G002_selectionknif::btn_ad> btn_ad;
    Handle<UI::G002_selectionknif::com_select> com_skinSelect;
    Handle<ui::List> list_skin;
    Handle<UI::G002_selectionknif::com_skin> com_skinTitle;
    Handle<ui::TextField> text_knifnumber;
    Handle<UI::G002_selectionknif::com_lightmove> com_knife;
    Handle<ui::Graph> gh_mask;
    Handle<ui::Transition> tra_showMask;
    Handle<ui::Transition> tra_closeMask;

private:
    void BindFields() override;
};

class com_knifeList final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://zvradpgeyu6x1e";
    static Owned<UI::G002_selectionknif::com_knifeList> CreateInstance();

    Handle<ui::List> list_knife;

private:
    void BindFields() override;
};

class com_knifeicon final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://zvradpgeh7xv1a";
    static constexpr int Knifeicon_nothing = 0;
    static constexpr int Knifeicon_something = 1;
    static constexpr int Select_noSelect = 0;
    static constexpr int Select_select = 1;
    static constexpr int Knifeicon_nothing_() { return Knifeicon_nothing; }
    static constexpr int Knifeicon_something_() { return Knifeicon_something; }
    static constexpr int Select_noSelect_() { return Select_noSelect; }
    static constexpr int Select_select_() { return Select_select; }
    static Owned<UI::G002_selectionknif::com_knifeicon> CreateInstance();

    Handle<ui::Controller> cont_knifeicon;
    Handle<ui::Controller> cont_select;
    Handle<ui::Loader> gld_knife;

private:
    void BindFields() override;
};

class com_lightmove final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://zvradpgeh7xv19";
    static Owned<UI::G002_selectionknif::com_lightmove> CreateInstance();

    Handle<ui::Loader> icon;

private:
    void BindFields() override;
};

class com_select final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://zvradpgeyu6x1f";
    static constexpr int Select_one = 0;
    static constexpr int Select_two = 1;
    static constexpr int Select_one_() { return Select_one; }
    static constexpr int Select_two_() { return Select_two; }
    static Owned<UI::G002_selectionknif::com_select> CreateInstance();

    Handle<ui::Controller> cont_select;

private:
    void BindFields() override;
};

class com_skin final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://zvradpgeu7hp1b";
    static constexpr int Knifeskin_king = 0;
    static constexpr int Knifeskin_sweet = 1;
    static constexpr int Knifeskin_king_() { return Knifeskin_king; }
    static constexpr int Knifeskin_sweet_() { return Knifeskin_sweet; }
    static Owned<UI::G002_selectionknif::com_skin> CreateInstance();

    Handle<ui::Controller> cont_knifeskin;
    Handle<ui::TextField> title;
    Handle<ui::TextField> text_sweet;
    Handle<ui::TextField> text_sweet_2;

private:
    void BindFields() override;
};

struct G002_selectionknifBinder {
    static void BindAll();
};

}  // namespace UI::G002_selectionknif
