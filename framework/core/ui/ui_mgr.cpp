// Set-up and teardown, layers and the back stack. A screen's own life is in ui_mgr_screens.cpp.
#include "framework/core/ui/ui_mgr.h"

#include <algorithm>

#include "framework/core/app/keep_alive_util.h"
#include "framework/core/launch/engine_event_system.h"
#include "framework/core/log/log_util.h"
#include "framework/resources/camera/camera_const.h"
#include "framework/resources/camera/screen_const.h"
#include "framework/resources/loaders/asset_loader.h"
#include "framework/resources/loaders/resources_loader.h"
#include "framework/resources/res_mgr.h"
#include "platform/input/event_system.h"
#include "platform/render/text/font.h"
#include "platform/ui/stage.h"
#include "platform/ui/widgets/graph.h"
#include "platform/ui/widgets/window.h"

namespace banyox {

using platform::ui::Stage;
using platform::ui::Widget;
using platform::ui::Window;

namespace {

constexpr Vec2 kDesignSize{720, 1280};

std::string FontPath(std::string_view name) { return Format("DynamicFont/{0}", name); }

void SendIfAny(MsgId id) {
    if (id != 0) UICtrlDispatcher::Instance().Dispatch(id);
}

// Where the point that `Position` places lies in the root's space.
Vec2 RootPositionOf(const Widget& object) { return object.Parent()->LocalToRoot(object.Position()); }

}  // namespace

UIMgr::UIMgr() = default;
UIMgr::~UIMgr() = default;

void UIMgr::Init() {
    LogUtil::Log("[UIMgr]InitUIMgr");
    AppObjConst::UIGo = root_ = SceneObject::Create(AppObjConst::UIGoName);
    root_->SetLayer(platform::layers::kUI);
    root_->SetPosition(CameraConst::UICameraPos);
    KeepAliveUtil::SetKeepAlive(*root_);
    // The handle stays empty when no `EngineEventSystem` exists at this moment.
    if (const auto* events = EngineEventSystem::Existing()) eventSystem_ = events->eventSystem;

    // Needs `root_`, since the stage object is placed beneath it.
    InitUISettings();
    InitUILayers();
    for (const std::string& path : commonPackagePaths_) ResMgr::Instance().AddUIPackage(path);
}

void UIMgr::InitUISettings() {
    Stage& stage = Stage::Instance();
    stage.StageObject().SetParent(root_.Get(), /*keepWorldPose=*/false);
    stage.SetDesignSize(kDesignSize);
}

void UIMgr::InitUILayers() {
    for (size_t i = 0; i < layerWindows_.size(); ++i) {
        // Slot i belongs to the layer whose value is i, so the names in `AllUILayer` must keep the
        // order of `UILayerType`: `Top` is 2 and finds the window made from the third name.
        layerWindows_[i] = Window::Show(UILayerConst::AllUILayer[i], static_cast<int>(i));
    }
}

void UIMgr::OnDestroy() {
    BaseComponentMgr::OnDestroy();
    if (root_) root_->Destroy();
}

void UIMgr::RegisterCommonPackage(std::string_view packageName) {
    std::string path = Format("UI/{0}", packageName);
    // A package registered twice is kept once, so `Init` adds its path a single time.
    if (std::ranges::count(commonPackagePaths_, path) == 0) commonPackagePaths_.push_back(std::move(path));
}

void UIMgr::RegisterFont(std::string_view defaultFontName, const std::vector<std::string>& otherFontNames) {
    using platform::Font;
    // Fonts are loaded by path but registered under the bare name, so text refers to them without
    // the "DynamicFont/" prefix. If this one does not load, the default font is left as it was.
    if (const auto font = ResourcesLoader::Instance().SyncLoadFont(FontPath(defaultFontName))) {
        Font::Register(defaultFontName, font);
        Font::SetDefault(font);
    }
    for (const std::string& name : otherFontNames) {
        if (auto font = ResMgr::Loader().SyncLoadFont(FontPath(name))) Font::Register(name, std::move(font));
    }
}

// Requires that `Init` found an event system, as the handle is set nowhere else.
void UIMgr::EnableEventSystem(bool enable) { eventSystem_->SetEnabled(enable); }

Window& UIMgr::LayerWindow(UILayerType layer) const {
    // `None` is -1 and becomes the largest `size_t` here, so the single upper bound below rejects
    // it too.
    const auto index = static_cast<size_t>(layer);
    if (index >= layerWindows_.size()) throw Error(Format("The UI layer {0} has no window", layer));
    return *layerWindows_[index];
}

void UIMgr::SetUILayer(Handle<BaseUI> ui, UILayerType layer) {
    if (ui && ui->baseGObj) LayerWindow(layer).AddChild(*ui->baseGObj);
}

void UIMgr::SetUILayerToTop(Handle<BaseUI> ui, UILayerType layer) {
    if (ui && ui->baseGObj) LayerWindow(layer).AddChildAt(*ui->baseGObj, 0);
}

void UIMgr::SetUIObjectLayer(UILayerType layer, const Widgets& objects) {
    // Records of widgets destroyed while lifted are dropped here, so the list does not keep
    // growing.
    std::erase_if(liftedObjects_, [](const UIParentInfo& each) { return !each.object; });
    for (const Handle<Widget>& object : objects) {
        platform::ui::Panel* parent = object->Parent();
        // Without a parent there is no place to return to, so such a widget is not lifted.
        if (!parent) continue;
        // Taken before the widget changes parents, because the conversion goes through the parent
        // it has now.
        const Vec2 position = RootPositionOf(*object);
        // A widget lifted again keeps its first record; the layer it sits on now must not become
        // its home.
        if (std::ranges::find(liftedObjects_, object, &UIParentInfo::object) == liftedObjects_.end()) {
            liftedObjects_.push_back({object, parent, parent->IndexOf(*object)});
        }
        LayerWindow(layer).AddChild(*object);
        // The root position is used unchanged, which treats the layer window's coordinates as
        // those of the root.
        object->SetPosition(position);
    }
}

void UIMgr::ResetUIObjectLayer(const Widgets& objects) {
    for (const Handle<Widget>& object : objects) {
        const auto found = std::ranges::find(liftedObjects_, object, &UIParentInfo::object);
        // A widget that was never lifted, or has already been put back, has no record, so a second
        // reset leaves it alone.
        if (!object || found == liftedObjects_.end()) continue;
        // A copy, because the erase below invalidates `found`.
        const UIParentInfo home = *found;
        liftedObjects_.erase(found);
        // Its screen has gone meanwhile; it must not stay behind on the layer.
        if (!home.parent || home.parent->IsDisposed() || !object->Parent()) {
            object->Dispose();
            continue;
        }
        // Also read before the change of parent. With an unscaled home at (100, 50) in the root, a
        // widget now at (130, 80) gets the local position (30, 30).
        const Vec2 position = home.parent->RootToLocal(RootPositionOf(*object));
        home.parent->AddChildAt(*object, home.index);
        object->SetPosition(position);
    }
}

BaseUI* UIMgr::GetNowBaseUI() const { return normalUIRecord_.empty() ? nullptr : normalUIRecord_.back().ui.Get(); }
BaseUI* UIMgr::GetBeforeBaseUI() const {
    return normalUIRecord_.size() < 2 ? nullptr : normalUIRecord_.end()[-2].ui.Get();
}

void UIMgr::CloseNowNormalUI() {
    // Sent as a message, so the close runs through whoever listens for it; with an id of 0 nothing
    // closes and the record stays.
    if (!normalUIRecord_.empty()) SendIfAny(normalUIRecord_.back().info.closeMsg);
}

void UIMgr::OpenBeforeNormalUI() {
    if (normalUIRecord_.size() < 2) return;
    // Read before the close, which can erase the last record and so change what `end()[-2]` names.
    // With A beneath B, this takes A's id, closes B and then asks for A again.
    const MsgId openMsg = normalUIRecord_.end()[-2].info.openMsg;
    CloseNowNormalUI();
    SendIfAny(openMsg);
}

// Compares package and component rather than the object: a screen reopened from the stack is a new
// object, yet it must match the record already there, or `OpenUI` would push a second one.
bool UIMgr::IsLikeTopOfBackStack(const BaseUI& ui) const {
    if (normalUIRecord_.empty()) return false;
    const UIInfo& top = normalUIRecord_.back().info;
    return top.packageName == ui.uiInfo.packageName && top.assetName == ui.uiInfo.assetName;
}

}  // namespace banyox
