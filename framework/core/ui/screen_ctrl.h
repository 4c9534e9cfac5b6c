// What screen controllers have in common: they open a new `Screen` on one message and close it on another. A
// controller states the two ids and its switch, if it has one, and holds only what differs:
//
//   class TipsUICtrl final : public ScreenCtrl<TipsUIRealize> {
//   public:
//       TipsUICtrl() : ScreenCtrl(UICtrlMsg::C_OpenTipsUI, UICtrlMsg::C_CloseTipsUI, CommonUIConfig::TipsUI) {}
//   private:
//       void AddListener() override { OpenOn(ctrlDispatcher, CtrlMsg::Game_Start); }
//   };
//
// `Screen` is a `BaseUI` that is constructed from a `BaseUICtrl&`.
#pragma once

#include <vector>

#include "framework/core/module/base_ctrl.h"
#include "framework/core/ui/base_ui.h"

namespace banyox {

// The subscriptions, which do not depend on the screen's class.
class ScreenCtrlBase : public BaseUICtrl {
protected:
    ScreenCtrlBase(MsgId openMsg, MsgId closeMsg, bool isSwitchedOn = true)
        : BaseUICtrl(isSwitchedOn), openMsg_(openMsg), closeMsg_(closeMsg) {}

    // Further messages, of any dispatcher, that open or close the screen with their payload.
    template <class D>
    void OpenOn(D&& dispatcher, MsgId id) {
        Listen(dispatcher, id, Bind(this, &BaseUICtrl::OpenUI));
    }
    template <class D>
    void CloseOn(D&& dispatcher, MsgId id) {
        Listen(dispatcher, id, Bind(this, &BaseUICtrl::CloseUI));
    }

    // Also subscribes the two ids, so an `AddListener` has no base to call.
    void Assignment() override;

    // A new screen, not yet opened, that the UI manager owns.
    template <class Screen>
    Screen& NewScreen() {
        return static_cast<Screen&>(HandToManager(Create<Screen>(*this)));
    }

private:
    static BaseUI& HandToManager(Owned<BaseUI> screen);

    MsgId openMsg_;
    MsgId closeMsg_;
};

// At most one screen is open: a request while it is open is ignored. The hooks run only when a screen really opens or
// closes; for a step that every request takes, override `OpenUI` or `CloseUI` and call this class's.
template <class Screen>
class ScreenCtrl : public ScreenCtrlBase {
public:
    void OpenUI(const Payload& args) override {
        if (IsOpen() || !CanOpen(args)) return;
        OnOpening(args);
        ui = NewScreen<Screen>();
        ui->Open(args);
        OnOpened(args);
    }

    void CloseUI(const Payload& /*args*/) override {
        if (!IsOpen()) return;
        const Handle<Screen> closing = ui;
        closing->Close();
        // The closing sends messages, whose listeners may have come back here.
        if (ui == closing) ui = nullptr;
        if (std::exchange(lastClosed_, closing) != closing) OnClosed();
    }

    bool IsOpen() const { return ui && !ui->isClose; }

protected:
    using ScreenCtrlBase::ScreenCtrlBase;

    // Asked only while no screen is open.
    virtual bool CanOpen(const Payload& /*args*/) { return true; }
    // Before the screen is created.
    virtual void OnOpening(const Payload& /*args*/) {}
    // After the screen's `OnOpen`.
    virtual void OnOpened(const Payload& /*args*/) {}
    // After the screen's `OnClose`; its close animation may still be playing.
    virtual void OnClosed() {}

    // A listener that calls the open screen, and does nothing while there is none:
    //   Listen(uiCtrlDispatcher, UICtrlMsg::GamePlayUI_Refresh, IfOpen(&GamePlayUI::RefreshDisplay));
    template <class Method>
    Callback<const Payload&> IfOpen(Method method) {
        return Bind(this, [this, method]([[maybe_unused]] const Payload& args) {
            if (!IsOpen()) return;
            if constexpr (std::is_invocable_v<Method, Screen&>) {
                (ui.Get()->*method)();
            } else {
                (ui.Get()->*method)(args);
            }
        });
    }

    Handle<Screen> ui;  // The open screen; empty once it has been told to close.

private:
    Handle<Screen> lastClosed_;
};

// Every request opens one more screen.
template <class Screen>
class MultiScreenCtrl : public ScreenCtrlBase {
public:
    void OpenUI(const Payload& args) override {
        std::erase_if(uis, [](const Handle<Screen>& each) { return !each || each->isClose; });
        Screen& screen = NewScreen<Screen>();
        uis.emplace_back(screen);
        screen.Open(args);
    }

    // Closes the screen given as the argument; anything else closes nothing.
    void CloseUI(const Payload& args) override {
        Screen* screen = args.TryAs<Screen>();
        if (!screen) return;
        std::erase(uis, screen);
        screen->Close();
    }

    // Oldest first.
    void CloseAll() {
        for (const Handle<Screen>& screen : std::exchange(uis, {})) {
            if (screen) screen->Close();
        }
    }

protected:
    using ScreenCtrlBase::ScreenCtrlBase;

    std::vector<Handle<Screen>> uis;  // In opening order. One that closed itself stays until the next opening.
};

}  // namespace banyox
