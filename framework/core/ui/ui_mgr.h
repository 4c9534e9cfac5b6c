// Puts screens on the display: it owns them, their layers and their masks, drives them through their steps and
// announces each open, close, display and hide on AppDispatcher.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "framework/core/singleton/base_mgr.h"
#include "framework/core/ui/base_ui.h"

namespace platform {
class EventSystem;
}

namespace banyox {

class UIMgr final : public BaseComponentMgr<UIMgr> {
public:
    using Widgets = std::vector<Handle<platform::ui::Widget>>;

    UIMgr();
    ~UIMgr() override;

    // Builds "[UI]" and the layers, and loads the common packages.
    void Init() override;
    void DisposeBefore() override { DisposeAllUI(); }

    // Before `Init`.
    void RegisterCommonPackage(std::string_view packageName);
    // From "DynamicFont/<name>"; the first becomes the default. A font that does not load is skipped.
    void RegisterFont(std::string_view defaultFontName, const std::vector<std::string>& otherFontNames = {});

    // Keeps a new screen until it has been destroyed.
    BaseUI& Adopt(Owned<BaseUI> ui);
    // Whether the screen is open already is its controller's business.
    void OpenUI(BaseUI& ui, const Payload& args = {});
    // A screen that is not open is passed over.
    void CloseUI(BaseUI& ui);
    void DisplayUI(BaseUI& ui, const Payload& args = {});
    void HideUI(BaseUI& ui);

    // These three go newest first.
    void CloseAllUI();
    void SwitchSceneCloseAllUI();
    // Destroys without waiting for a close animation, so without `OnCloseUIAnimEnd`, and removes every package.
    void DisposeAllUI();

    // In opening order. A screen leaves this list as soon as it starts to close.
    const std::vector<Handle<BaseUI>>& ExistDynamicUIs() const { return existDynamicUIs_; }
    // The first open screen of that name; null when there is none.
    BaseUI* GetDynamicUI(std::string_view uiName) const;
    bool IsExistUI(std::string_view uiName) const { return GetDynamicUI(uiName) != nullptr; }
    int GetExistDynamicUICount() const { return static_cast<int>(existDynamicUIs_.size()); }

    void EnableEventSystem(bool enable);

    // Throws for `None`, and before `Init`.
    platform::ui::Window& LayerWindow(UILayerType layer) const;
    // Above what is in that layer. A null or destroyed screen is passed over.
    void SetUILayer(Handle<BaseUI> ui, UILayerType layer);
    // First in that layer, which despite the name is beneath the rest.
    void SetUILayerToTop(Handle<BaseUI> ui, UILayerType layer);
    // Lifts widgets into a layer and puts them back; they keep their place on the screen. Back means to where they
    // were before the first lift.
    void SetUIObjectLayer(UILayerType layer, const Widgets& objects);
    void ResetUIObjectLayer(const Widgets& objects);

    // The back stack of normal-layer screens. One that is closed beneath another stays on it and can be opened again
    // from there, though its object is gone and reads as null.
    BaseUI* GetNowBaseUI() const;
    BaseUI* GetBeforeBaseUI() const;
    void CloseNowNormalUI();
    void OpenBeforeNormalUI();

private:
    struct NormalUIRecord {
        Handle<BaseUI> ui;
        UIInfo info;
    };
    struct UIParentInfo {
        Handle<platform::ui::Widget> object;
        Handle<platform::ui::Panel> parent;
        int index;
    };

    void OnUpdate() override;
    void OnDestroy() override;

    void InitUISettings();
    void InitUILayers();

    bool IsOpen(const BaseUI& ui) const;
    bool CreateRoot(BaseUI& ui);
    bool RunOpenSteps(BaseUI& ui, const Payload& args);
    void PlayOpenAnimation(BaseUI& ui);
    void RunCloseSteps(BaseUI& ui);
    void PlayCloseAnimation(BaseUI& ui);
    void DestroyUI(BaseUI& ui);
    void Forget(const BaseUI& ui);

    void AttachMask(BaseUI& ui);
    void RecycleMask(BaseUI& ui);
    void RefreshWorldRaycast() const;
    bool IsLikeTopOfBackStack(const BaseUI& ui) const;

    Handle<SceneObject> root_;
    Handle<platform::EventSystem> eventSystem_;
    std::vector<std::string> commonPackagePaths_;
    std::array<Handle<platform::ui::Window>, UILayerConst::AllUILayer.size()> layerWindows_;
    std::deque<Owned<platform::ui::Graph>> uiMaskPool_;
    std::vector<UIParentInfo> liftedObjects_;

    std::vector<Owned<BaseUI>> ownedUIs_;
    std::vector<Handle<BaseUI>> existDynamicUIs_;
    std::vector<Handle<BaseUI>> closingUIs_;
    std::vector<Handle<BaseUI>> tickUpdateUIs_;
    std::vector<Handle<BaseUI>> tickingNow_;
    std::vector<Handle<BaseUI>> worldBlockingUIs_;
    std::vector<NormalUIRecord> normalUIRecord_;
};

}  // namespace banyox
