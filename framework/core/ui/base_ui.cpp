/*
 * Passes a screen's requests on to the UI manager, which carries out the steps, and looks after
 * the screen's own asset loader.
 */
#include "framework/core/ui/base_ui.h"

#include "framework/core/ui/ui_mgr.h"
#include "framework/resources/loaders/dynamic_asset_loader.h"

namespace banyox {

BaseUI::BaseUI(BaseUICtrl& ctrl, std::string name)
    : uiName(std::move(name)), baseUICtrl(ctrl), modelDispatcher(ModelDispatcher::Instance()) {}

BaseUI::~BaseUI() = default;

void BaseUI::AfterConstruct() {
    // The descriptor is filled in first, so `OnInit` can rely on it.
    SetUIInfo(uiInfo);
    OnInit();
}

void BaseUI::Open(const Payload& args) { UIMgr::Instance().OpenUI(*this, args); }
void BaseUI::Close() { UIMgr::Instance().CloseUI(*this); }
void BaseUI::Display(const Payload& args) { UIMgr::Instance().DisplayUI(*this, args); }
void BaseUI::Hide() { UIMgr::Instance().HideUI(*this); }
void BaseUI::CtrlCloseUI() { baseUICtrl->Close(); }

DynamicAssetLoader& BaseUI::Loader() {
    if (!loader_) loader_ = Create<DynamicAssetLoader>();
    return *loader_;
}

void BaseUI::ReleaseLoader() {
    // A screen that did not use `Loader` has nothing to release.
    if (!loader_) return;
    loader_->Release();
    loader_->Dispose();
    loader_.reset();
}

}  // namespace banyox
