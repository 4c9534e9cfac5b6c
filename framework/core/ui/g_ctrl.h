// The bases of item controllers, which look after one list item or sub-panel of a screen. `T` is the generated class
// of that component. The screen makes them with `Create` and owns them.
#pragma once

#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/dispatch/subscriber.h"

namespace banyox {

// `Create` runs `OnBind`, then `InitUI`. What it subscribed with `Listen` ends with it, or in `RemoveListener`.
template <class T>
class GCtrl : public Object, public Subscriber {
public:
    // `ui` stays empty when the component is not a `T`.
    explicit GCtrl(Handle<Object> component) : ui(component.As<T>()) {}

    virtual void SetData(const Payload& data) {
        mData = data;
        OnFreshView();
    }
    virtual void RemoveListener() { StopListening(); }

    Handle<T> ui;

protected:
    virtual void OnBind() {}
    virtual void InitUI() { AddListener(); }
    virtual void AddListener() {}
    virtual void OnFreshView() {}

    Handle<UICtrlDispatcher> uiCtrlDispatcher = UICtrlDispatcher::Instance();
    Handle<CtrlDispatcher> ctrlDispatcher = CtrlDispatcher::Instance();
    Payload mData;

private:
    void AfterConstruct() final {
        OnBind();
        InitUI();
    }
};

// The plainer kind: `Create` runs `Init`, and its owner calls `Dispose`.
template <class T>
class BaseGCtrl : public Object, public Subscriber {
public:
    explicit BaseGCtrl(Handle<Object> component) : gComponent(component), ui(component.As<T>()) {}

    virtual void Init() { AddListener(); }
    virtual void Dispose() {
        RemoveListener();
        StopListening();
    }
    virtual void SetData(const Payload& newData) {
        data = newData;
        OnRefreshUI();
    }

    Handle<Object> gComponent;
    Handle<T> ui;

protected:
    virtual void OnRefreshUI() {}
    virtual void AddListener() {}
    virtual void RemoveListener() {}

    Payload data;

private:
    void AfterConstruct() final { Init(); }
};

}  // namespace banyox
