// The base of screens. A screen describes itself when it is created; the UI manager then owns it and drives it
// through its steps. It is opened once, and freed at the end of the frame in which it is destroyed.
//
//   created   SetUIInfo, OnInit
//   opened    OnBind, OnOpenBefore, AddListener, OnOpen; later, if animated, OnOpenUIAnimEnd
//   closed    RemoveListener (and every `Listen` ends), OnClose; later, if animated, OnCloseUIAnimEnd; OnDestroy
#pragma once

#include <string>

#include "framework/core/module/base_ctrl.h"
#include "framework/core/ui/ui_info.h"
#include "platform/tween/tween.h"

namespace platform::ui {
class Graph;
class Panel;
class Widget;
class Window;
}  // namespace platform::ui

namespace banyox {

class DynamicAssetLoader;

class BaseUI : public Object, public Subscriber {
public:
    ~BaseUI() override;

    void Open(const Payload& args = {});
    // Closes it past its controller. A screen that wants to go usually calls `CtrlCloseUI`.
    void Close();
    void Display(const Payload& args = {});
    void Hide();
    // Asks the controller to close it, with no argument. Bind it to a close button.
    void CtrlCloseUI();

    std::string GetUIPackagePath() const { return "UI/" + uiInfo.packageName; }
    // Created on first use; what it loaded is released when the screen is destroyed.
    DynamicAssetLoader& Loader();

    std::string uiName;  // A screen without a name is not opened.
    UIInfo uiInfo;
    bool isClose = true;  // False from the opening until the destruction, so also during the close animation.
    Handle<BaseUICtrl> baseUICtrl;

    // The root, from `OnBind` until just before `OnDestroy`.
    Handle<platform::ui::Widget> baseGObj;
    Handle<platform::ui::Panel> baseUI;
    Handle<platform::ui::Window> baseWindow;  // Only when the descriptor asks for a window and the root is one.
    Handle<platform::ui::Graph> uiMask;

protected:
    BaseUI(BaseUICtrl& ctrl, std::string name);

    // The root and the controller as their own classes; a `CastError` when they are of another.
    template <class Com>
    Com& RootAs() const {
        return Cast<Com>(*baseUI);
    }
    template <class Ctrl>
    Ctrl& CtrlAs() const {
        return Cast<Ctrl>(*baseUICtrl);
    }

    virtual void SetUIInfo(UIInfo& info) = 0;
    virtual void OnInit() {}
    virtual void OnBind() {}
    virtual void OnOpenBefore(const Payload& /*args*/) {}
    virtual void AddListener() {}
    virtual void OnOpen(const Payload& /*args*/) {}
    virtual void OnOpenUIAnimEnd() {}
    // Each frame while it is open, when its descriptor asks for that.
    virtual void Update() {}
    virtual void OnHide() {}
    virtual void OnDisplay(const Payload& /*args*/) {}
    virtual void RemoveListener() {}
    virtual void OnClose() {}
    virtual void OnCloseUIAnimEnd() {}
    virtual void OnDestroy() {}

    Handle<ModelDispatcher> modelDispatcher;

private:
    friend class UIMgr;

    void AfterConstruct() final;
    virtual void BindRoot() {}
    void ReleaseLoader();

    Owned<DynamicAssetLoader> loader_;
    platform::Tween scaleTween_;  // The open or close animation.
};

// A screen that knows its generated component and its controller. The controller's class may be declared only.
//
//   class WinUI final : public TypedUI<UI::G003_win::com_win, WinUICtrl> {
//   public:
//       explicit WinUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "WinUI") {}
//   private:
//       void SetUIInfo(UIInfo& info) override;
//       void OnBind() override;     // ui->btn_home->onClick.Add(Bind(&Ctrl(), &WinUICtrl::HomeEvent));
//   };
template <class Com, class Controller = BaseUICtrl>
class TypedUI : public BaseUI {
public:
    Handle<Com> ui;  // Set before `OnBind`.

protected:
    using BaseUI::BaseUI;

    Controller& Ctrl() const { return CtrlAs<Controller>(); }

private:
    void BindRoot() final { ui = RootAs<Com>(); }
};

}  // namespace banyox
