/*
 * Runs a controller's life cycle behind its switch: the dispatchers are fetched first, so the
 * listener hooks can use the handles already.
 */
#include "framework/core/module/base_ctrl.h"

#include "framework/net/messages/ws_net_dispatcher.h"

namespace banyox {

void BaseCtrl::Init() {
    if (!isSwitchedOn_) return;
    Assignment();
    AddListener();
    AddServerListener();
    OnInit();
}

void BaseCtrl::Dispose() {
    if (!isSwitchedOn_) return;
    RemoveListener();
    RemoveServerListener();
    StopListening();
    OnDispose();
}

void BaseCtrl::Assignment() {
    ctrlDispatcher = CtrlDispatcher::Instance();
    modelDispatcher = ModelDispatcher::Instance();
    wsNetDispatcher = WSNetDispatcher::Instance();
}

void BaseUICtrl::Assignment() {
    // Without this call the three handles of the base would stay unset.
    BaseCtrl::Assignment();
    uiCtrlDispatcher = UICtrlDispatcher::Instance();
}

}  // namespace banyox
