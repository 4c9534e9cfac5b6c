// Generated from assets/ui/CS613_redeemTip.xml by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/ui/widgets.h"

namespace UI::CS613_redeemTip {

namespace ui = platform::ui;
using platform::Handle;
using platform::Owned;

class com_redemptionTips;
class btn_agree;
class btn_notNow;

class com_redemptionTips final : public ui::Panel {
public:
    static constexpr std::string_view URL = "ui://k5m6xlnlqc3e0";
    static Owned<UI::CS613_redeemTip::com_redemptionTips> CreateInstance();

    Handle<ui::TextField> career;
    Handle<ui::TextField> text_reconnectStatus;
    Handle<UI::CS613_redeemTip::btn_notNow> btn_notNow;
    Handle<UI::CS613_redeemTip::btn_agree> btn_agree;
    Handle<ui::Button> btn_policy2;

private:
    void BindFields() override;
};

class btn_agree final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://k5m6xlnlqc3e4";
    static Owned<UI::CS613_redeemTip::btn_agree> CreateInstance();

    Handle<ui::TextField> text_retry;

private:
    void BindFields() override;
};

class btn_notNow final : public ui::Button {
public:
    static constexpr std::string_view URL = "ui://k5m6xlnlqc3e3";
    static Owned<UI::CS613_redeemTip::btn_notNow> CreateInstance();

    Handle<ui::TextField> text_help;

private:
    void BindFields() override;
};

struct CS613_redeemTipBinder {
    static void BindAll();
};

}  // namespace UI::CS613_redeemTip
