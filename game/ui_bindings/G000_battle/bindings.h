// Generated from assets/ui/G000_battle.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::G000_battle {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_battle;
class com_bossyellow;
class com_diamondyellow;
class com_flyCash;
class com_flyDiamond;
class com_flyKey;
class com_flyPayPal;
class com_key;
class com_knife;
class com_moneyyellow;
class com_skiplevel;
class com_stage;

class com_battle final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://zy6hh4qjht66k";
    static Owned<UI::G000_battle::com_battle> CreateInstance();

    Handle<ui::Button> btn_shoot;
    Handle<ui::Image> img_square;
    Handle<ui::TextField> text_bettlelevel;
    Handle<ui::TextField> text_stage;
    Handle<ui::TextField> text_score;
    Handle<ui::List> list_knife;
    Handle<ui::List> list_key;
    Handle<UI::G000_battle::com_bossyellow> com_bossStage;
    Handle<ui::List> list_normalStage;
    Handle<UI::G000_battle::com_flyKey> com_flyKeyItem;
    Handle<ui::Loader> gld_flyKeyEndPos;
    Handle<UI::G000_battle::com_diamondyellow> com_diamondStage;
    Handle<UI::G000_battle::com_moneyyellow> com_cashStage;
    Handle<UI::G000_battle::com_skiplevel> btn_skiplevel;
    Handle<UI::G000_battle::com_flyDiamond> com_flyDiamondItem;
    Handle<UI::G000_battle::com_flyCash> com_flyCashItem;
    Handle<ui::Loader> gld_flyDiamondEndPos;
    Handle<ui::Loader> gld_flyCashEndPos;
    Handle<UI::G000_battle::com_flyPayPal> com_flyPayPal;
    Handle<ui::Image> img_paypal1;
    Handle<ui::Image> img_paypal2;
    Handle<ui::Image> img_paypal3;
    Handle<ui::Image> img_paypal4;
    Handle<ui::Image> img_paypal5;
    Handle<ui::Loader> gld_flyPayPalEndPos;

private:
    void BindFields() override;
};

class com_bossyellow final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://zy6hh4qjggez1g";
    static constexpr int Bossyellow_nothing = 0;
    static constexpr int Bossyellow_something = 1;
    static constexpr int Bossyellow_nothing_() { return Bossyellow_nothing; }
    static constexpr int Bossyellow_something_() { return Bossyellow_something; }
    static Owned<UI::G000_battle::com_bossyellow> CreateInstance();

    Handle<ui::Controller> cont_bossyellow;

private:
    void BindFields() override;
};

class com_diamondyellow final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://zy6hh4qjw4id1s";
    static constexpr int Diamondyellow_nothing = 0;
    static constexpr int Diamondyellow_something = 1;
    static constexpr int Diamondyellow_nothing_() { return Diamondyellow_nothing; }
    static constexpr int Diamondyellow_something_() { return Diamondyellow_something; }
    static Owned<UI::G000_battle::com_diamondyellow> CreateInstance();

    Handle<ui::Controller> cont_diamondyellow;

private:
    void BindFields() override;
};

class com_flyCash final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://zy6hh4qjrcm91w";
    static Owned<UI::G000_battle::com_flyCash> CreateInstance();

    Handle<ui::Graph> graph_particle;
    Handle<ui::TextField> text_addCash;

private:
    void BindFields() override;
};

class com_flyDiamond final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://zy6hh4qjrcm91v";
    static Owned<UI::G000_battle::com_flyDiamond> CreateInstance();

    Handle<ui::Graph> graph_particle;
    Handle<ui::TextField> text_addDiamond;

private:
    void BindFields() override;
};

class com_flyKey final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://zy6hh4qjtap91r";
    static Owned<UI::G000_battle::com_flyKey> CreateInstance();

    Handle<ui::Graph> graph_particle;

private:
    void BindFields() override;
};

class com_flyPayPal final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://zy6hh4qjn0jy1x";
    static Owned<UI::G000_battle::com_flyPayPal> CreateInstance();

    Handle<ui::Graph> graph_particle;
    Handle<ui::TextField> text_addDiamond;

private:
    void BindFields() override;
};

class com_key final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://zy6hh4qjggez1j";
    static constexpr int Showkey_hideKey = 0;
    static constexpr int Showkey_showKey = 1;
    static constexpr int Showkey_hideKey_() { return Showkey_hideKey; }
    static constexpr int Showkey_showKey_() { return Showkey_showKey; }
    static Owned<UI::G000_battle::com_key> CreateInstance();

    Handle<ui::Controller> cont_showKey;

private:
    void BindFields() override;
};

class com_knife final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://zy6hh4qjggez1m";
    static constexpr int Showknife_hideKnife = 0;
    static constexpr int Showknife_showKnife = 1;
    static constexpr int Showknife_hideKnife_() { return Showknife_hideKnife; }
    static constexpr int Showknife_showKnife_() { return Showknife_showKnife; }
    static Owned<UI::G000_battle::com_knife> CreateInstance();

    Handle<ui::Controller> cont_showKnife;

private:
    void BindFields() override;
};

class com_moneyyellow final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://zy6hh4qjw4id1t";
    static constexpr int Moneyyellow_nothing = 0;
    static constexpr int Moneyyellow_something = 1;
    static constexpr int Moneyyellow_nothing_() { return Moneyyellow_nothing; }
    static constexpr int Moneyyellow_something_() { return Moneyyellow_something; }
    static Owned<UI::G000_battle::com_moneyyellow> CreateInstance();

    Handle<ui::Controller> cont_moneyyellow;

private:
    void BindFields() override;
};

class com_skiplevel final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://zy6hh4qjoohs1u";
    static constexpr int Skiplevel_1 = 0;
    static constexpr int Skiplevel_2 = 1;
    static constexpr int Skiplevel_1_() { return Skiplevel_1; }
    static constexpr int Skiplevel_2_() { return Skiplevel_2; }
    static Owned<UI::G000_battle::com_skiplevel> CreateInstance();

    Handle<ui::Controller> cont_skiplevel;
    Handle<ui::TextField> text_skiptime;
    Handle<ui::TextField> text_skiplevel;

private:
    void BindFields() override;
};

class com_stage final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://zy6hh4qjggez1n";
    static constexpr int Showstage_hideStage = 0;
    static constexpr int Showstage_showStage = 1;
    static constexpr int Showstage_hideStage_() { return Showstage_hideStage; }
    static constexpr int Showstage_showStage_() { return Showstage_showStage; }
    static Owned<UI::G000_battle::com_stage> CreateInstance();

    Handle<ui::Controller> cont_showStage;

private:
    void BindFields() override;
};

struct G000_battleBinder {
    static void BindAll();
};

}  // namespace UI::G000_battle
