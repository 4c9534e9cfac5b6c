// A small application on the framework, from its launch to its quit.
#include "framework/core/app/app.h"
#include "framework/core/app/f_application.h"
#include "framework/core/app/game_mgr.h"
#include "framework/core/dispatch/dispatcher_mgr.h"
#include "framework/core/dispatch/main_thread_dispatchers.h"
#include "framework/core/launch/engine_launcher.h"
#include "framework/core/messages/app_msg.h"
#include "framework/core/messages/main_thread_msg.h"
#include "framework/core/module/module_mgr.h"
#include "framework/core/scene/scene_mgr.h"
#include "framework/core/scene/scene_switch_mgr.h"
#include "framework/core/singleton/global_mgr.h"
#include "framework/core/timer/timer_mgr.h"
#include "framework/core/ui/screen_ctrl.h"
#include "framework/core/ui/ui_mgr.h"
#include "framework/net/messages/ws_net_dispatcher.h"
#include "framework/resources/camera/camera_mgr.h"
#include "framework/resources/res_mgr.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/ui/packages.h"
#include "platform/ui/stage.h"
#include "platform/ui/widgets/graph.h"
#include "platform/ui/widgets/window.h"
#include "tests/framework/core/trace.h"

namespace banyox {
namespace {

using platform::Engine;
using test::RunFrames;
using test::RunSeconds;

enum : MsgId { kOpenPage = 1, kClosePage, kOpenPopup, kClosePopup, kOpenOff, kCloseOff, kOpenNote, kCloseNote, kPing };

constexpr const char* kPackage = R"(<package id="sample00">
  <component name="Page"><graph id="coin" size="40 40" at="100 200"/></component>
  <component name="Popup"/>
  <component name="Note"/>
</package>)";

test::Trace& Events() { return platform::Immortal<test::Trace>(); }
void Send(MsgId id, const Payload& payload = {}) { UICtrlDispatcher::Instance().Dispatch(id, payload); }

class SampleUI : public TypedUI<platform::ui::Panel> {
protected:
    using TypedUI::TypedUI;

    void SetUIInfo(UIInfo& info) override { info = {.packageName = "Sample", .assetName = uiName}; }
    void AddListener() override { Listen(UICtrlDispatcher::Instance(), kPing, Events().Note(uiName + ":ping")); }
    void OnOpen(const Payload& args) override {
        Note("open");
        if (args == Payload("close at once")) CtrlCloseUI();
    }
    void Update() override { Note("tick"); }
    void OnOpenUIAnimEnd() override { Note("shown"); }
    void OnClose() override { Note("close"); }
    void OnCloseUIAnimEnd() override { Note("hidden"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(std::string_view step) { Events().Add(Format("{0}:{1}", uiName, step)); }
};

struct PageUI final : SampleUI {
    explicit PageUI(BaseUICtrl& ctrl) : SampleUI(ctrl, "Page") {}
    void OnInit() override {
        uiInfo.openMsg = kOpenPage;
        uiInfo.isSwitchSceneCloseUI = uiInfo.isClosetWorldRaycast = true;
    }
};

struct PopupUI final : SampleUI {
    explicit PopupUI(BaseUICtrl& ctrl) : SampleUI(ctrl, "Popup") {}
    void OnInit() override {
        uiInfo.closeMsg = kClosePopup;
        uiInfo.isNeedUIAnimation = uiInfo.isNeedUIMask = uiInfo.isNeedUIMaskCloseUIEvent = true;
        uiInfo.isClosetWorldRaycast = true;
    }
};

struct NoteUI final : SampleUI {
    explicit NoteUI(BaseUICtrl& ctrl) : SampleUI(ctrl, "Note") {}
    void OnInit() override { uiInfo.isTickUpdate = true; }
};

struct PageUICtrl final : ScreenCtrl<PageUI> {
    PageUICtrl() : ScreenCtrl(kOpenPage, kClosePage) {}
    void OnInit() override { Events().Add("ctrl:init"); }
    void OnDispose() override { Events().Add("ctrl:dispose"); }
};
struct PopupUICtrl final : ScreenCtrl<PopupUI> {
    PopupUICtrl() : ScreenCtrl(kOpenPopup, kClosePopup) {}
};
struct SwitchedOffUICtrl final : ScreenCtrl<PageUI> {
    SwitchedOffUICtrl() : ScreenCtrl(kOpenOff, kCloseOff, false) {}
};
struct NoteUICtrl final : MultiScreenCtrl<NoteUI> {
    NoteUICtrl() : MultiScreenCtrl(kOpenNote, kCloseNote) {}
};

// Registered last, like the manager that saves the player's record, and uses component singletons as it goes.
struct SaveMgr final : BaseMgr<SaveMgr> {
    void Init() override { Events().Add("mgr:init"); }
    void StartUp() override { Events().Add("mgr:start"); }
    void Dispose() override {
        BaseMgr::Dispose();
        TimerMgr::Instance().GlobalTimer().ClearAll();
        WSNetDispatcher::Instance().ClearProtoMsg();
        Events().Add("mgr:save");
    }
};

struct SampleScene final : BaseScene {
    explicit SampleScene(int index) : index(index) {}
    int SceneIdx() const override { return index; }
    int PreLoadId() const override { return index; }
    AssetLoader& GetLoader() override { return ResMgr::Loader(); }
    void OnEnter() override { Events().Add(Format("enter{0}", index)); }
    void OnLeave() override { Events().Add(Format("leave{0}", index)); }
    void OnSwitchSceneComplete(const Payload&) override { Events().Add(Format("ready{0}", index)); }
    int index;
};

struct SampleApplication final : FApplication {
    static void Main() {
        App::InitApplication(SceneObject::Create(AppObjConst::ApplicationGoName).AddComponent<SampleApplication>());
    }
    void Enable() override {
        FApplication::Enable();
        GlobalMgr::Instance()
            .AddMgrs<CameraMgr, DispatcherMgr, GameMgr, ModuleMgr, ResMgr, SceneMgr, SceneSwitchMgr, TimerMgr, UIMgr,
                     SaveMgr>();
        for (const int index : {0, 1}) SceneMgr::Instance().AddScene(Create<SampleScene>(index));
        ModuleMgr::Instance().AddAll<PageUICtrl, PopupUICtrl, SwitchedOffUICtrl, NoteUICtrl>();
        platform::ui::Packages::AddFromText("Sample", kPackage);
        GlobalMgr::Instance().StartUp();
        IsRestart() ? GameMgr::Instance().EnterMain() : GameMgr::Instance().InitialMain();
    }
};

struct ApplicationTest : testing::Test {
    void SetUp() override {
        EngineLauncher::SetEnterAppMainFunc(Bind(&SampleApplication::Main));
        SceneObject::Create(AppObjConst::LauncherGoName).AddComponent<EngineLauncher>();
        RunFrames(1);
        ASSERT_EQ(Events().Take(), "ctrl:init mgr:init mgr:start enter0 ready0");
    }
    void TearDown() override {
        Engine::Shutdown();
        EXPECT_THAT(log.Errors(), testing::IsEmpty());
    }

    test::LogCapture log;
};

TEST_F(ApplicationTest, AControllerOpensOneNewScreenAtATime) {
    for (const MsgId id : {kOpenOff, kOpenPage, kOpenPage, kPing, kClosePage, kClosePage, kPing, kOpenPage}) Send(id);
    EXPECT_EQ(Events().Take(), "Page:open Page:ping Page:close Page:destroy Page:open");

    Send(kClosePage);
    Send(kOpenPage, "close at once");
    EXPECT_EQ(UIMgr::Instance().GetExistDynamicUICount(), 0);
    EXPECT_EQ(UIMgr::Instance().GetNowBaseUI(), nullptr);
}

TEST_F(ApplicationTest, APopupAnimatesBlocksTheWorldAndClosesByItsMask) {
    bool worldTakesTouches = true;
    AppDispatcher::Instance().AddListener(AppMsg::WorldRaycast_EnableChange,
                                          BindUnowned([&](const Payload& flag) { worldTakesTouches = flag.AsBool(); }));
    Handle<platform::ui::Graph> firstMask;
    for (int round = 0; round < 2; ++round) {
        Send(kOpenPopup);
        RunSeconds(0.4);
        const auto mask = UIMgr::Instance().GetDynamicUI("Popup")->uiMask;
        if (round == 0) firstMask = mask;
        EXPECT_EQ(mask, firstMask);

        platform::Input::PostTap({2, 2});
        RunFrames(2);
        EXPECT_EQ(Events().Take(), "Popup:open Popup:shown Popup:close");
        EXPECT_FALSE(worldTakesTouches);
        RunSeconds(0.4);
        EXPECT_EQ(Events().Take(), "Popup:hidden Popup:destroy");
        EXPECT_TRUE(worldTakesTouches);
    }
}

TEST_F(ApplicationTest, AMultiScreenControllerClosesOnlyTheScreenItIsGiven) {
    Send(kOpenNote);
    Send(kOpenNote);
    Send(kCloseNote);
    Send(kCloseNote, UIMgr::Instance().GetDynamicUI("Note"));
    RunFrames(1);
    EXPECT_EQ(Events().Take(), "Note:open Note:open Note:close Note:destroy Note:tick");
}

TEST_F(ApplicationTest, TheBackStackReopensAScreenThatClosedBeneathAnother) {
    for (const MsgId id : {kOpenPage, kOpenPopup, kClosePage}) Send(id);
    RunSeconds(0.4);
    Events().Take();
    UIMgr::Instance().OpenBeforeNormalUI();
    EXPECT_EQ(Events().Take(), "Popup:close Page:open");
}

TEST_F(ApplicationTest, ALiftedWidgetKeepsItsPlaceAndReturnsToItsFirstParent) {
    Send(kOpenPage);
    UIMgr& uiMgr = UIMgr::Instance();
    platform::ui::Panel& page = *uiMgr.GetDynamicUI("Page")->baseUI;
    page.SetPosition({30, 50});
    platform::ui::Widget& coin = page.ChildAt(0);
    const Vec2 place = coin.GlobalCenter();

    uiMgr.SetUIObjectLayer(UILayerType::Top, {coin});
    uiMgr.SetUIObjectLayer(UILayerType::Tips, {coin});
    EXPECT_EQ(coin.Parent(), &uiMgr.LayerWindow(UILayerType::Tips));
    EXPECT_LT(glm::distance(coin.GlobalCenter(), place), 0.01f);
    uiMgr.ResetUIObjectLayer({coin});
    EXPECT_EQ(coin.Parent(), &page);
    EXPECT_LT(glm::distance(coin.GlobalCenter(), place), 0.01f);
}

TEST_F(ApplicationTest, ASceneSwitchClosesOnlyTheScreensThatAskedAndCompletesLater) {
    Send(kOpenPage);
    Send(kOpenPopup);
    RunSeconds(0.4);
    Events().Take();
    SceneMgr::Instance().SwitchScene(1);
    RunSeconds(0.05);
    EXPECT_EQ(Events().Take(), "leave0 enter1 Page:close Page:destroy");
    RunSeconds(0.2);
    SceneMgr::Instance().SwitchScene(1);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("[SceneMgr]Set Scene Failed: Switch Repetitive Scene"));
    Send(kOpenPage);
    EXPECT_EQ(Events().Take(), "ready1 Page:open");
}

TEST_F(ApplicationTest, RestartBuildsEverythingAnewAndQuitStillSaves) {
    const Handle<SceneObject> stray = SceneObject::Create("Stray");
    const Handle<SceneObject> oldRoot = AppObjConst::UIGo;
    Send(kOpenPopup);
    GameMgr::Instance().RestartGame();
    GameMgr::Instance().RestartGame();
    RunSeconds(0.5);
    EXPECT_EQ(Events().Take(),
              "Popup:open ctrl:dispose Popup:close Popup:destroy mgr:save ctrl:init mgr:init mgr:start enter0 ready0");
    EXPECT_FALSE(stray);
    EXPECT_FALSE(oldRoot);
    EXPECT_NE(platform::Scene::Current().Find("[EngineSingleton]/[Manager]/UIMgr"), nullptr);

    Send(kOpenPage);
    EXPECT_TRUE(UIMgr::Instance().GetDynamicUI("Page")->baseUI->IsShownOnStage());
    AppDispatcher::Instance().AddListener(AppMsg::App_Quit, Events().Note("quit"));
    GameMgr::Instance().QuitGame();
    ASSERT_TRUE(Engine::IsQuitRequested());
    Engine::Shutdown();
    EXPECT_EQ(Events().Take(), "Page:open quit ctrl:dispose Page:close Page:destroy mgr:save");
    EXPECT_EQ(UIMgr::TryInstance(), nullptr);
}

TEST_F(ApplicationTest, LeavingIsAnnouncedAtOnceAndComingBackAFrameLater) {
    AppDispatcher::Instance().AddListener(AppMsg::App_Focus_False, Events().Note("left"));
    AppDispatcher::Instance().AddListener(AppMsg::KeyCode_Escape, Events().Note("escape"));
    MainThreadDispatcher::Instance().AddListener(MainThreadMsg::App_Focus_True, Events().Note("back"));
    Engine::SetFocused(false);
    Engine::SetFocused(true);
    EXPECT_EQ(Events().Take(), "left");
    platform::Input::PostKey(platform::Key::Escape);
    RunFrames(2);
    EXPECT_EQ(Events().Take(), "escape back");
}

TEST_F(ApplicationTest, TheFacadeCarriesAConfirmationAndHidesLoadingOnce) {
    AppDispatcher::Instance().AddListener(AppMsg::UI_HideLoadingUI, Events().Note("hide"));
    AppDispatcher::Instance().AddListener(AppMsg::UI_ShowAffirmUI, BindUnowned([](const Payload& payload) {
                                              Events().Add(payload.As<AffirmRequest>().cancelInfo);
                                              payload.As<AffirmRequest>().affirmFunc();
                                          }));
    App::ShowAffirmUI("Update?", "Yes", "No", Events().Note("affirmed"), Events().Note("cancelled"));
    for (int i = 0; i < 2; ++i) {
        App::HideLoadingUI(true);
        RunSeconds(0.3);
    }
    EXPECT_EQ(Events().Take(), "No affirmed");
    RunSeconds(1);
    EXPECT_EQ(Events().Take(), "hide");
}

}  // namespace
}  // namespace banyox
