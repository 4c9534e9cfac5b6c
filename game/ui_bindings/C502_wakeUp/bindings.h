// Generated from assets/ui/C502_wakeUp.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::C502_wakeUp {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_wakeUp;
class btn_needHelp;
class com_wakeUpItem;
class com_rulePop;

class com_wakeUp final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://mu5iunq1bwwp5";
    static constexpr int Friendisnull_noFriends = 0;
    static constexpr int Friendisnull_haveFriends = 1;
    static constexpr int Friendisnull_noFriends_() { return Friendisnull_noFriends; }
    static constexpr int Friendisnull_haveFriends_() { return Friendisnull_haveFriends; }
    static Owned<UI::C502_wakeUp::com_wakeUp> CreateInstance();

    Handle<ui::Controller> cont_friendIsNull;
    Handle<ui::Button> btn_close;
    Handle<ui::List> list_friendList;
    Handle<ui::Button> btn_free;
    Handle<UI::C502_wakeUp::btn_needHelp> btn_needHelp;
    Handle<ui::TextField> text_allFriends;
    Handle<ui::TextField> text_activedNumber;
    Handle<ui::TextField> text_receivedReward;
    Handle<ui::TextField> text_pendingReward;
    Handle<ui::Button> btn_invited;

private:
    void BindFields() override;
};

class btn_needHelp final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://mu5iunq1bwwpd";
    static Owned<UI::C502_wakeUp::btn_needHelp> CreateInstance();

    Handle<ui::RichTextField> textNeedHelp;

private:
    void BindFields() override;
};

class com_wakeUpItem final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://mu5iunq1bwwp8";
    static Owned<UI::C502_wakeUp::com_wakeUpItem> CreateInstance();

    Handle<ui::TextField> text_total;
    Handle<ui::TextField> text_pending;
    Handle<ui::Loader> gld_head;
    Handle<ui::TextField> text_playerName;

private:
    void BindFields() override;
};

class com_rulePop final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://mu5iunq1bwwp0";
    static Owned<UI::C502_wakeUp::com_rulePop> CreateInstance();

    Handle<ui::Button> btn_close;
    Handle<ui::RichTextField> rtext_ruleContent;

private:
    void BindFields() override;
};

struct C502_wakeUpBinder {
    static void BindAll();
};

}  // namespace UI::C502_wakeUp
