// A screen's life, from its opening to its destruction. Any of a screen's hooks may open and close screens, itself
// included, so nothing here holds a position in a list across one.
#include <algorithm>
#include <ranges>

#include "framework/core/log/log_util.h"
#include "framework/core/messages/app_msg.h"
#include "framework/core/ui/ui_mgr.h"
#include "framework/resources/camera/camera_mgr.h"
#include "framework/resources/res_mgr.h"
#include "platform/tween/tween.h"
#include "platform/ui/packages.h"
#include "platform/ui/stage.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/graph.h"
#include "platform/ui/widgets/window.h"

namespace banyox {

using platform::Ease;
using platform::ui::Graph;
using platform::ui::Length;
using platform::ui::Packages;
using platform::ui::Panel;

namespace {

constexpr float kButtonDownEffectValue = 0.95f;
// A mask is a child of its screen and shrinks with it: at 0.3 its 5000 units still span 1500, more
// than the 1280 of the design height.
constexpr Vec2 kUIAnimEffectScale{0.3f, 0.3f};
constexpr float kUIAnimSeconds = 0.3f;
constexpr Vec2 kCentre{0.5f, 0.5f};
// So large that it still covers the display while its screen is scaled down.
constexpr Vec2 kMaskSize{5000, 5000};

void Announce(MsgId id, BaseUI& ui) { AppDispatcher::Instance().Dispatch(id, &ui); }

void SetButtonEffect(const Panel& panel) {
    for (const auto& child : panel.Children()) {
        // Tested before `Panel`, so the search does not go on inside a button.
        if (auto* button = dynamic_cast<platform::ui::Button*>(child.get())) {
            button->pressedScale = kButtonDownEffectValue;
        } else if (const auto* inner = dynamic_cast<const Panel*>(child.get())) {
            SetButtonEffect(*inner);
        }
    }
}

Owned<Graph> NewMask() {
    Owned<Graph> mask = Create<Graph>();
    mask->name = "UIMask";
    mask->SetPivot(kCentre, /*isOrigin=*/true);
    mask->DrawRect(kMaskSize, Color::Black());
    return mask;
}

// Returns a copy, so closing screens during a loop over it cannot disturb the loop; a screen
// destroyed meanwhile reads as null.
std::vector<Handle<BaseUI>> NewestFirst(const std::vector<Handle<BaseUI>>& screens) {
    return {screens.rbegin(), screens.rend()};
}

}  // namespace

// The reference is to the screen itself, not to its slot in the vector, so it survives later
// growth of the list.
BaseUI& UIMgr::Adopt(Owned<BaseUI> ui) { return *ownedUIs_.emplace_back(std::move(ui)); }

void UIMgr::Forget(const BaseUI& ui) {
    std::erase_if(ownedUIs_, [&](const Owned<BaseUI>& each) { return each.get() == &ui; });
}

// Compares addresses only and reads nothing from the screen.
bool UIMgr::IsOpen(const BaseUI& ui) const {
    return std::ranges::find(existDynamicUIs_, &ui, &Handle<BaseUI>::Get) != existDynamicUIs_.end();
}

BaseUI* UIMgr::GetDynamicUI(std::string_view uiName) const {
    for (const Handle<BaseUI>& ui : existDynamicUIs_) {
        if (ui && ui->uiName == uiName) return ui.Get();
    }
    return nullptr;
}

void UIMgr::OpenUI(BaseUI& ui, const Payload& args) {
    const UIInfo& info = ui.uiInfo;
    if (!Packages::IsLoaded(info.packageName)) ResMgr::Instance().AddUIPackage(ui.GetUIPackagePath());
    // Without a root the screen never counts as open: no hook runs, nothing is announced and the
    // manager gives it up.
    if (!CreateRoot(ui)) return Forget(ui);
    ui.isClose = false;
    // Listed before its steps run, because `CloseUI` ignores a screen that is not in this list and
    // a hook may want to close it.
    existDynamicUIs_.emplace_back(ui);
    if (!RunOpenSteps(ui, args)) return;

    // Recorded before the announcement, so its listeners already find the screen on the back
    // stack.
    if (info.layerType == UILayerType::Normal && !IsLikeTopOfBackStack(ui)) normalUIRecord_.push_back({ui, info});
    Announce(AppMsg::UIEvent_UIOpen, ui);
    // A listener may have closed the screen. Adding it to the lists below after that would leave
    // an entry that no later close removes, and the game world could stay blocked.
    if (!IsOpen(ui)) return;
    if (info.isTickUpdate) tickUpdateUIs_.emplace_back(ui);
    if (info.isClosetWorldRaycast) {
        worldBlockingUIs_.emplace_back(ui);
        RefreshWorldRaycast();
    }
    if (info.isNeedUIAnimation && IsOpen(ui)) PlayOpenAnimation(ui);
}

bool UIMgr::CreateRoot(BaseUI& ui) {
    const UIInfo& info = ui.uiInfo;
    if (ui.uiName.empty()) {
        LogUtil::LogErrorFormat("[UIMgr]Create {0} {1}/{2} UI Name Is Null", platform::TypeName(typeid(ui)),
                                info.packageName, info.assetName);
        return false;
    }
    Owned<Panel> created = Packages::Create(info.packageName, info.assetName);
    if (!created) {
        LogUtil::LogErrorFormat("[UIMgr]Create {0} {1}/{2} No Such Component", ui.uiName, info.packageName,
                                info.assetName);
        return false;
    }

    Panel& root = LayerWindow(info.layerType).AddChild(std::move(created));
    root.SetLengths(Length::Fill(), Length::Fill());
    root.SetPosition({0, 0});
    SetButtonEffect(root);
    ui.baseGObj = ui.baseUI = root;
    if (info.gComType == UIGComType::Window) ui.baseWindow = ui.baseUI.As<platform::ui::Window>();
    // Comes after `baseUI` is set, since the mask is added inside that root.
    if (info.isNeedUIMask) AttachMask(ui);
    return true;
}

// False when one of the steps has closed the screen again; the rest are then left out.
bool UIMgr::RunOpenSteps(BaseUI& ui, const Payload& args) {
    ui.BindRoot();
    ui.OnBind();
    // Each hook may close the screen, so this is asked again before every further step. Listeners
    // are in place by the time `OnOpen` runs.
    if (IsOpen(ui)) ui.OnOpenBefore(args);
    if (IsOpen(ui)) ui.AddListener();
    if (IsOpen(ui)) ui.OnOpen(args);
    return IsOpen(ui);
}

void UIMgr::PlayOpenAnimation(BaseUI& ui) {
    ui.baseUI->SetPivot(kCentre);
    ui.baseUI->SetScale(kUIAnimEffectScale);
    // Grows from 0.3 to 1, passing slightly beyond 1 before it settles. The tween is kept so that
    // a close in the middle can kill it.
    ui.scaleTween_ = ui.baseUI->TweenScale(Vec2(1), kUIAnimSeconds)
                         .SetEase(Ease::OutBack)
                         .OnComplete(Bind(&ui, &BaseUI::OnOpenUIAnimEnd));
}

void UIMgr::CloseUI(BaseUI& ui) {
    // `RunCloseSteps` takes the screen off the list before it calls a hook, so a close requested
    // from within those hooks ends here.
    if (!IsOpen(ui)) return;
    RunCloseSteps(ui);
    if (ui.uiInfo.isNeedUIAnimation && ui.baseUI) {
        PlayCloseAnimation(ui);
    } else {
        DestroyUI(ui);
    }
}

void UIMgr::RunCloseSteps(BaseUI& ui) {
    std::erase(existDynamicUIs_, &ui);
    std::erase(tickUpdateUIs_, &ui);
    // Only the top of the stack is removed. With A beneath B, closing B erases B's record, while
    // closing A leaves both.
    if (ui.uiInfo.layerType == UILayerType::Normal && IsLikeTopOfBackStack(ui)) {
        std::erase_if(normalUIRecord_, [&](const NormalUIRecord& record) { return record.ui == &ui; });
    }
    // From here until `DestroyUI` the screen is closing; this entry is what permits its
    // destruction.
    closingUIs_.emplace_back(ui);
    ui.scaleTween_.Kill();
    // Guarded, or a failing hook would leave a screen on the display that nothing can close any more.
    Guarded(ui.uiName, [&] { ui.RemoveListener(); });
    // Outside the guards, so the subscriptions end even when `RemoveListener` fails.
    ui.StopListening();
    Guarded(ui.uiName, [&] { ui.OnClose(); });
}

void UIMgr::PlayCloseAnimation(BaseUI& ui) {
    // Holds a handle, not a reference, because `DisposeAllUI` may destroy the screen before the
    // animation ends.
    const auto finish = [this, screen = Handle<BaseUI>(ui)] {
        if (!screen) return;
        // A failure in the hook must not keep `DestroyUI` from running.
        Guarded(screen->uiName, [&] {
            screen->baseUI->SetVisible(false);
            screen->OnCloseUIAnimEnd();
        });
        DestroyUI(*screen);
    };
    ui.baseUI->SetPivot(kCentre);
    ui.scaleTween_ =
        ui.baseUI->TweenScale(kUIAnimEffectScale, kUIAnimSeconds).SetEase(Ease::InBack).OnComplete(Bind(this, finish));
}

void UIMgr::DestroyUI(BaseUI& ui) {
    // Both the end of the animation and `DisposeAllUI` lead here; whichever comes first erases the
    // entry and the other does nothing.
    if (std::erase(closingUIs_, &ui) == 0) return;
    ui.scaleTween_.Kill();
    // Must precede the disposal of the root, which would take the mask along instead of returning
    // it to the pool.
    RecycleMask(ui);
    // Touches reach the world again only now, after any close animation, not when the close
    // begins.
    if (std::erase(worldBlockingUIs_, &ui) > 0) RefreshWorldRaycast();
    if (ui.baseUI) ui.baseUI->Dispose();
    ui.isClose = true;
    ui.baseGObj = nullptr;
    ui.baseUI = nullptr;
    ui.baseWindow = nullptr;
    Forget(ui);
    ui.ReleaseLoader();
    ui.OnDestroy();
    Announce(AppMsg::UIEvent_UIClose, ui);
}

void UIMgr::CloseAllUI() {
    for (const Handle<BaseUI>& ui : NewestFirst(existDynamicUIs_)) {
        if (ui) CloseUI(*ui);
    }
}

void UIMgr::SwitchSceneCloseAllUI() {
    for (const Handle<BaseUI>& ui : NewestFirst(existDynamicUIs_)) {
        if (ui && ui->uiInfo.isSwitchSceneCloseUI) CloseUI(*ui);
    }
}

void UIMgr::DisposeAllUI() {
    CloseAllUI();
    // Animated screens are still closing after `CloseAllUI`. The list is copied because
    // `DestroyUI` erases from it.
    for (const Handle<BaseUI>& ui : std::vector(closingUIs_)) {
        if (ui) DestroyUI(*ui);
    }
    Packages::RemoveAll();
}

void UIMgr::DisplayUI(BaseUI& ui, const Payload& args) {
    ui.baseUI->SetVisible(true);
    ui.OnDisplay(args);
    Announce(AppMsg::UIEvent_UIDisplay, ui);
}

// Changes visibility only: the screen remains open and, if it ticks, is still updated.
void UIMgr::HideUI(BaseUI& ui) {
    ui.baseUI->SetVisible(false);
    ui.OnHide();
    Announce(AppMsg::UIEvent_UIHide, ui);
}

void UIMgr::OnUpdate() {
    // An `Update` may open or close screens, so the loop walks a copy. A screen opened during it
    // waits for the next frame, and one closed during it fails the `IsOpen` test.
    tickingNow_ = tickUpdateUIs_;
    for (const Handle<BaseUI>& ui : tickingNow_ | std::views::reverse) {
        if (ui && ui->uiInfo.isTickUpdate && IsOpen(*ui)) ui->Update();
    }
}

void UIMgr::AttachMask(BaseUI& ui) {
    if (uiMaskPool_.empty()) uiMaskPool_.push_back(NewMask());
    // Index 0 puts the mask behind the rest of the screen's content.
    Graph& mask = ui.baseUI->AddChildAt(std::move(uiMaskPool_.front()), 0);
    uiMaskPool_.pop_front();
    mask.SetAnchor(kCentre);
    mask.SetOffset({0, 0});
    // The colour is made opaque and its alpha goes to the widget: the default mask colour gives an
    // alpha of 0.75 there, not applied twice.
    mask.color = ui.uiInfo.uiMaskCustomColor.WithAlpha(1);
    mask.SetAlpha(ui.uiInfo.uiMaskCustomColor.a);
    mask.SetVisible(true);
    mask.SetTouchable(true);
    if (ui.uiInfo.isNeedUIMaskCloseUIEvent) mask.onClick.Add(Bind(&ui, &BaseUI::CtrlCloseUI));
    ui.uiMask = mask;
}

void UIMgr::RecycleMask(BaseUI& ui) {
    Graph* mask = std::exchange(ui.uiMask, nullptr).Get();
    if (!mask || mask->IsDisposed() || !mask->Parent()) return;
    // The next screen may get this same mask, and a tap on it must not close the previous owner.
    mask->onClick.Clear();
    mask->onTouchBegin.Clear();
    mask->onTouchEnd.Clear();
    uiMaskPool_.emplace_back(static_cast<Graph*>(mask->RemoveFromParent().release()));
}

// Depends on the whole list, so when one of two blocking screens goes, the world stays blocked for
// the other.
void UIMgr::RefreshWorldRaycast() const { CameraMgr::Instance().SetWorldRaycasterEnabled(worldBlockingUIs_.empty()); }

}  // namespace banyox
