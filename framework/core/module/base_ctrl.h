// The bases of controllers, which hold a feature's logic, and of screen controllers, which open and close a screen.
#pragma once

#include <string>

#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/dispatch/subscriber.h"

namespace banyox {

class WSNetDispatcher;

// `Create` runs `Init`, once. That is before any manager has been initialised.
class BaseCtrl : public Object, public Subscriber {
public:
    // `Assignment`, `AddListener`, `AddServerListener`, then `OnInit`.
    virtual void Init();
    // `RemoveListener`, `RemoveServerListener` and the end of every subscription made with `Listen`, then `OnDispose`.
    virtual void Dispose();

    std::string ctrlName;

protected:
    // An optional controller passes its switch. While that is off, `Init` and `Dispose` do nothing.
    explicit BaseCtrl(bool isSwitchedOn = true) : isSwitchedOn_(isSwitchedOn) {}

    // Takes the dispatchers.
    virtual void Assignment();
    virtual void OnInit() {}
    virtual void OnDispose() {}
    virtual void AddListener() {}
    virtual void RemoveListener() {}
    virtual void AddServerListener() {}
    virtual void RemoveServerListener() {}

    Handle<CtrlDispatcher> ctrlDispatcher;
    Handle<ModelDispatcher> modelDispatcher;
    Handle<WSNetDispatcher> wsNetDispatcher;

private:
    void AfterConstruct() final { Init(); }

    bool isSwitchedOn_;
};

// Most screen controllers derive from `ScreenCtrl` (framework/core/ui/screen_ctrl.h) instead.
class BaseUICtrl : public BaseCtrl {
public:
    virtual void OpenUI(const Payload& args) = 0;
    virtual void CloseUI(const Payload& args) = 0;

    // The same with no argument; these can be bound to a click, a timer or a transition.
    void Open() { OpenUI({}); }
    void Close() { CloseUI({}); }

protected:
    using BaseCtrl::BaseCtrl;

    void Assignment() override;

    Handle<UICtrlDispatcher> uiCtrlDispatcher;
};

}  // namespace banyox
