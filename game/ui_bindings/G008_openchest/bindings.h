// Generated from assets/ui/G008_openchest.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::G008_openchest {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_openchest;
class btn_get;
class btn_smallchest;
class com_bigchest;
class com_chestAni;
class com_choose;
class com_keynumbers;

class com_openchest final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://nuiir0v0o7psg";
    static constexpr int Openchest_key = 0;
    static constexpr int Openchest_button = 1;
    static constexpr int Openchest_next = 2;
    static constexpr int Openchest_key_() { return Openchest_key; }
    static constexpr int Openchest_button_() { return Openchest_button; }
    static constexpr int Openchest_next_() { return Openchest_next; }
    static Owned<UI::G008_openchest::com_openchest> CreateInstance();

    Handle<ui::Controller> cont_openchest;
    Handle<UI::G008_openchest::com_bigchest> com_bigChest;
    Handle<UI::G008_openchest::btn_smallchest> btn_smallchest0;
    Handle<UI::G008_openchest::btn_smallchest> btn_smallchest1;
    Handle<UI::G008_openchest::btn_smallchest> btn_smallchest2;
    Handle<UI::G008_openchest::btn_smallchest> btn_smallchest3;
    Handle<UI::G008_openchest::btn_smallchest> btn_smallchest4;
    Handle<UI::G008_openchest::btn_smallchest> btn_smallchest5;
    Handle<UI::G008_openchest::btn_smallchest> btn_smallchest6;
    Handle<UI::G008_openchest::btn_smallchest> btn_smallchest7;
    Handle<UI::G008_openchest::btn_smallchest> btn_smallchest8;
    Handle<UI::G008_openchest::com_choose> com_choose;
    Handle<UI::G008_openchest::btn_get> btn_getKey;
    Handle<ui::Button> btn_noThanks;
    Handle<ui::Button> btn_next;
    Handle<UI::G008_openchest::com_chestAni> com_chestAni;

private:
    void BindFields() override;
};

class btn_get final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://nuiir0v0o7ps14";
    static Owned<UI::G008_openchest::btn_get> CreateInstance();

    Handle<ui::TextField> text_keys;

private:
    void BindFields() override;
};

class btn_smallchest final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://nuiir0v0o7ps11";
    static constexpr int Smallchest_close = 0;
    static constexpr int Smallchest_open = 1;
    static constexpr int Rewardbg_less = 0;
    static constexpr int Rewardbg_more = 1;
    static constexpr int Smallchest_close_() { return Smallchest_close; }
    static constexpr int Smallchest_open_() { return Smallchest_open; }
    static constexpr int Rewardbg_less_() { return Rewardbg_less; }
    static constexpr int Rewardbg_more_() { return Rewardbg_more; }
    static Owned<UI::G008_openchest::btn_smallchest> CreateInstance();

    Handle<ui::Controller> cont_smallchest;
    Handle<ui::Controller> cont_rewardBg;
    Handle<ui::Loader> gld_chest;
    Handle<ui::TextField> text_reward;
    Handle<ui::Graph> gh_reward;
    Handle<ui::Transition> tra_chestshake;

private:
    void BindFields() override;
};

class com_bigchest final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://nuiir0v0o7ps12";
    static constexpr int Bigchest_knife = 0;
    static constexpr int Bigchest_money = 1;
    static constexpr int Bigchest_diamond = 2;
    static constexpr int Bigchest_knife_() { return Bigchest_knife; }
    static constexpr int Bigchest_money_() { return Bigchest_money; }
    static constexpr int Bigchest_diamond_() { return Bigchest_diamond; }
    static Owned<UI::G008_openchest::com_bigchest> CreateInstance();

    Handle<ui::Controller> cont_bigchest;
    Handle<ui::TextField> text_bigNumber;

private:
    void BindFields() override;
};

class com_chestAni final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://nuiir0v0imhu18";
    static Owned<UI::G008_openchest::com_chestAni> CreateInstance();

    Handle<ui::Graph> gh_bigFlash;
    Handle<ui::Graph> gh_reward;
    Handle<ui::Graph> gh_rain;
    Handle<ui::TextField> text_rewardNumber;
    Handle<ui::Button> btn_skip;

private:
    void BindFields() override;
};

class com_choose final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://nuiir0v0o7ps13";
    static Owned<UI::G008_openchest::com_choose> CreateInstance();

    Handle<ui::List> list_keys;

private:
    void BindFields() override;
};

class com_keynumbers final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://nuiir0v0a27f1h";
    static constexpr int Keynumbers_nothing = 0;
    static constexpr int Keynumbers_something = 1;
    static constexpr int Keynumbers_nothing_() { return Keynumbers_nothing; }
    static constexpr int Keynumbers_something_() { return Keynumbers_something; }
    static Owned<UI::G008_openchest::com_keynumbers> CreateInstance();

    Handle<ui::Controller> cont_keynumbers;

private:
    void BindFields() override;
};

struct G008_openchestBinder {
    static void BindAll();
};

}  // namespace UI::G008_openchest
