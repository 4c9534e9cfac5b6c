/*
 * Subscribes the opening and closing ids on `uiCtrlDispatcher` during assignment, and passes each
 * new screen to the UI manager's ownership.
 */
#include "framework/core/ui/screen_ctrl.h"

#include "framework/core/ui/ui_mgr.h"

namespace banyox {

void ScreenCtrlBase::Assignment() {
    BaseUICtrl::Assignment();
    OpenOn(uiCtrlDispatcher, openMsg_);
    CloseOn(uiCtrlDispatcher, closeMsg_);
}

BaseUI& ScreenCtrlBase::HandToManager(Owned<BaseUI> screen) { return UIMgr::Instance().Adopt(std::move(screen)); }

}  // namespace banyox
