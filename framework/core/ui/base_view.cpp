/*
 * Sets up a view's dispatcher and loader before its listeners are added, and takes the
 * subscriptions and loader down again.
 */
#include "framework/core/ui/base_view.h"

#include "framework/resources/loaders/dynamic_asset_loader.h"

namespace banyox {

BaseView::BaseView() = default;
BaseView::~BaseView() = default;

void BaseView::AfterConstruct() {
    Init();
    AddListener();
}

void BaseView::Init() {
    modelDispatcher = ModelDispatcher::Instance();
    loader = Create<DynamicAssetLoader>();
}

void BaseView::Dispose() {
    StopListening();
    // A repeated `Dispose` stops here.
    if (!loader) return;
    loader->Release();
    loader->Dispose();
    loader.reset();
}

}  // namespace banyox
