// Generated from assets/ui/CS609_basicInfo.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::CS609_basicInfo {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_basicInfo;
class com_propertyInfo;
class com_lollipopNum2;

class com_basicInfo final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://94fbq9npd4qv0";
    static Owned<UI::CS609_basicInfo::com_basicInfo> CreateInstance();

    Handle<UI::CS609_basicInfo::com_propertyInfo> com_Info;

private:
    void BindFields() override;
};

class com_propertyInfo final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://94fbq9npd4qv1";
    static constexpr int Uistatus_giftOff = 0;
    static constexpr int Uistatus_giftOn = 1;
    static constexpr int Redeemtitle_close = 0;
    static constexpr int Redeemtitle_show = 1;
    static constexpr int Gpcard_hide = 0;
    static constexpr int Gpcard_show = 1;
    static constexpr int Uistatus_giftOff_() { return Uistatus_giftOff; }
    static constexpr int Uistatus_giftOn_() { return Uistatus_giftOn; }
    static constexpr int Redeemtitle_close_() { return Redeemtitle_close; }
    static constexpr int Redeemtitle_show_() { return Redeemtitle_show; }
    static constexpr int Gpcard_hide_() { return Gpcard_hide; }
    static constexpr int Gpcard_show_() { return Gpcard_show; }
    static Owned<UI::CS609_basicInfo::com_propertyInfo> CreateInstance();

    Handle<ui::Controller> cont_uiStatus;
    Handle<ui::Controller> cont_redeemTitle;
    Handle<ui::Controller> cont_gpCard;
    Handle<ui::Controller> cont_diamondTitle;
    Handle<ui::Controller> cont_ppCard;
    Handle<ui::Controller> cont_lillpop;
    Handle<ui::Image> img_diamonds;
    Handle<ui::Button> btn_diamond;
    Handle<ui::TextField> text_diamond;
    Handle<ui::Button> btn_redeemTitle;
    Handle<ui::TextField> text_cash;
    Handle<ui::Button> btn_cash;
    Handle<ui::TextField> text_symol;
    Handle<ui::TextField> text_gpCard;
    Handle<ui::Button> btn_gpCard;
    Handle<ui::TextField> text_ppCard;
    Handle<ui::Button> btn_ppCard;
    Handle<UI::CS609_basicInfo::com_lollipopNum2> com_candy;

private:
    void BindFields() override;
};

class com_lollipopNum2 final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://94fbq9npofbum";
    static Owned<UI::CS609_basicInfo::com_lollipopNum2> CreateInstance();

    Handle<ui::TextField> text_candy;

private:
    void BindFields() override;
};

struct CS609_basicInfoBinder {
    static void BindAll();
};

}  // namespace UI::CS609_basicInfo
