/*
 * Posts touches, keys and wheel turns as a player would and checks which widget answers. Touches
 * enter through Input in screen coordinates, one event a frame, and the stage hands them to the
 * topmost willing widget or lets them pass to receivers of lower priority. The handlers append to
 * heard, so its content proves both what reacted and what stayed silent. The list tests share a
 * fixture whose renderer numbers the cells, which lets a click report the index it landed on.
 */
#include "platform/scene/scene_object.h"
#include "tests/platform/ui/ui_fixture.h"

namespace platform::ui {
namespace {

using testing::ElementsAre;
using Touches = UiTest;

// The first tap falls on the text and goes through to the world. The disabled button keeps its tap
// without reporting a click, so that one is heard nowhere.
TEST_F(Touches, PassThroughEmptyPartsButNotThroughMasksOrDisabledButtons) {
    Show(
        "<text text='Hello'/><button id='off' size='100' at='0 300' enabled='false'/>"
        "<component id='small' size='10' anchor='top'><graph id='mask' size='400' color='black/0.5'/></component>");
    Input::AddReceiver(BindUnowned([&](const InputEvent& event, bool&) {
                           if (event.kind == Kind::TouchDown) heard.push_back("world");
                       }),
                       InputPriority::World);
    Record(Get("small/mask").onClick, "mask");
    Record(Get("off").onClick, "off");

    Tap(Vec2(360, 640));
    // The mask is 400 wide around a parent of 10 at the top edge, so it reaches from x 160 to 560
    // and down to y 205. A hit test that stopped at the parent's bounds would miss it.
    Tap(Vec2(200, 150));  // On the mask, far outside its parent.
    Tap("off");
    Get("small/mask").SetTouchable(false);
    Tap(Vec2(200, 150));
    EXPECT_THAT(heard, ElementsAre("world", "mask", "world"));
}

// The windows are shown in the order 2, 0, 1, so neither the first nor the last one made is on
// top. The tap lies near the far corner of the small screen.
TEST_F(Touches, HigherWindowsComeFirstOnAScaledScreen) {
    Screen::SetResolution(360, 800);
    for (int order : {2, 0, 1}) {
        Graph& cover = Window::Show("layer", order).AddChild(Create<Graph>());
        cover.DrawRect({720, 1600}, Color::Black());
        Record(cover.onClick, std::to_string(order));
    }
    Tap(Vec2(355, 795));
    EXPECT_THAT(heard, ElementsAre("2"));
}

// Each handler reads the state after the change. A second tap turns the toggle off but leaves a
// tab selected, hence on, off, on, on.
TEST_F(Touches, TogglesAndTabsChangeBeforeTheirHandlers) {
    Show(
        "<controller id='tab' pages='a,b'/><button id='toggle' size='100' mode='toggle'/>"
        "<button id='a' size='100' at='0 200' mode='tab' switch='tab:a'/>"
        "<button id='b' size='100' at='0 400' mode='tab' switch='tab:b'/><text id='onB' show='tab:b'/>");
    for (const char* name : {"toggle", "b"}) {
        Get(name).onClick.Add(BindUnowned(
            [&](WidgetEvent& event) { heard.push_back(Cast<Button>(*event.sender).IsSelected() ? "on" : "off"); }));
    }
    for (const char* name : {"toggle", "toggle", "b", "b"}) Tap(name);
    EXPECT_THAT(heard, ElementsAre("on", "off", "on", "on"));
    EXPECT_FALSE(Get<Button>("a").IsSelected());
    EXPECT_TRUE(Get("onB").IsShown());
}

TEST_F(Touches, AScreenMayCloseInsideItsOwnClickAndASlideOffIsNoClick) {
    Show("<button id='close' size='100'/>");
    Get("close").onClick.Add(BindUnowned([&] { screen->Dispose(); }));
    // The button reaches 50 to each side of the centre, so a finger lifted 200 to the right has
    // left it. The screen must survive this for the next tap to find the button.
    Swipe({360, 640}, {200, 0});
    ASSERT_TRUE(screen);
    Tap("close");
    EXPECT_FALSE(screen);
}

// The limit of four counts characters, not bytes, so the first four fit, the euro sign among them.
// Left puts the caret before the b, and Backspace then takes out the euro sign.
TEST_F(Touches, TypingGoesToTheTouchedInput) {
    Show("<input id='mail' size='400 80' max-length='4'/><input id='level' size='400 80' at='0 200' digits='true'/>");
    Tap("mail");
    Input::PostText("añ€bc");
    Input::PostKey(Key::Left);
    Input::PostKey(Key::Backspace);
    Tap("level");
    Input::PostText("1x2");
    // Touches no input, so the 3 typed next goes nowhere.
    Tap(Vec2(10, 10));
    Input::PostText("3");
    test::RunFrames(1);
    EXPECT_EQ(Get("mail").Text(), "añb");
    EXPECT_EQ(Get("level").Text(), "12");
}

TEST_F(Touches, ADragCarriesItsDataToTheDropTarget) {
    Show("<graph id='from' size='100' draggable='true'/><graph id='to' size='100' at='0 300'/>");
    // Starting a drag with data takes the place of moving the widget itself, which is why the
    // graph is still at its old centre in the end.
    Get("from").onDragStart.Add(BindUnowned([] { Stage::Instance().StartDragAndDrop(nullptr, "coin"); }));
    Get("to").onDrop.Add(BindUnowned([&](WidgetEvent& event) { heard.push_back(event.data.AsText()); }));
    Swipe({360, 640}, {0, 300});
    EXPECT_THAT(heard, ElementsAre("coin"));
    EXPECT_EQ(Get("from").GlobalCenter(), Vec2(360, 640));
}

TEST_F(Touches, DestroyingTheStageObjectTakesScreensAndHostedObjectsWithIt) {
    Show("<graph id='holder'/>");
    // A handle turns false once its object is gone, so it can be asked after the destruction,
    // unlike a reference.
    const Handle<SceneObject> effect = SceneObject::Create("effect");
    Get<Graph>("holder").SetNativeObject(effect.Get());
    Stage::Instance().StageObject().Destroy();
    test::RunFrames(2);
    EXPECT_FALSE(screen);
    EXPECT_FALSE(effect);
}

// A list 500 high with cells of 100 shows five at once, or parts of six while scrolled. The
// renderer is set before any count, because setting the count is what makes it run.
class Lists : public UiTest {
protected:
    static constexpr const char* kCell = "<button name='cell' size='400 100'><text id='title'/></button>";

    List& ShowNumbered() {
        Show("<list id='list' cell='cell' size='400 500'/>", kCell);
        List& list = Get<List>("list");
        list.itemRenderer = BindUnowned([this](int index, Panel& cell) {
            ++renders;
            cell.SetTitle(std::to_string(index));
        });
        list.onClick.Add(BindUnowned([this](WidgetEvent& event) { heard.push_back(event.target->Text()); }));
        return list;
    }

    int renders = 0;
};

TEST_F(Lists, RenderEveryCellAtOnceAndKeepTheirCells) {
    List& list = ShowNumbered();
    list.SetItemCount(3);
    const Widget* last = list.FindCell(2);
    for (int count : {3, 1, 3}) list.SetItemCount(count);
    // Every change of count renders all the cells it asks for: 3 + 3 + 1 + 3 = 10. The cell for
    // index 2 outlives the shrinking to 1 and comes back as the same object.
    EXPECT_EQ(renders, 10);
    EXPECT_EQ(list.FindCell(2), last);
}

TEST_F(Lists, ScrollByDragAndWheelWithoutClicking) {
    List& list = ShowNumbered();
    list.SetItemCount(40);
    // Resting for 30 frames before lifting takes the speed out of the drag, so the list stays
    // where the finger left it, at 300. The next swipe has no rest and coasts.
    Swipe({360, 800}, {0, -300}, 30);
    test::RunSeconds(1);
    EXPECT_NEAR(list.ScrollPosition(), 300, 1);
    Swipe({360, 800}, {0, -300});
    test::RunSeconds(3);
    EXPECT_GT(list.ScrollPosition(), 900) << "a flick coasts on";
    Input::PostWheel({360, 640}, 100);
    test::RunSeconds(2);
    Swipe({360, 500}, {0, 300});
    test::RunSeconds(2);
    EXPECT_EQ(list.ScrollPosition(), 0) << "it springs back from beyond the start";
    // The list is centred on 640 and ends at 890, so the cell for index 5 would lie under this
    // point if cells weren't clipped.
    Tap(Vec2(360, 950));  // Where a cell lies, but outside the list.
    Tap("list/1");
    EXPECT_THAT(heard, ElementsAre("1"));
}

// Reused cells must carry the title of their new index, which the taps on 999 and 500 show.
// Shrinking to 2 must also bring the view back to cells that still exist.
TEST_F(Lists, VirtualOnesBuildOnlyWhatIsInView) {
    List& list = ShowNumbered();
    list.SetVirtual();
    list.SetItemCount(1000);
    EXPECT_LE(renders, 6);
    for (int index : {999, 500}) {
        list.ScrollToView(index);
        Tap("list/" + std::to_string(index));
    }
    list.SetItemCount(2);
    Tap("list/1");
    EXPECT_THAT(heard, ElementsAre("999", "500", "1"));
    list.SetItemCount(0);
    EXPECT_EQ(list.ChildCount(), 0);
}

TEST_F(Lists, PagesTurnSidewaysAroundANestedList) {
    Show("<list id='pages' cell='page' count='3' layout='pages' size='600 500'/>",
         std::string(kCell) +
             "<component name='page' size='600 500'><list id='in' cell='cell' count='9' size='fill'/></component>");
    List& pages = Get<List>("pages");
    pages.onScrollEnd.Add(BindUnowned([&] { heard.push_back(std::to_string(pages.FirstIndexInView())); }));
    // The first swipe covers less than half of the 600 wide page and still turns it. The second is
    // too short and falls back to page 1, ending a scroll once more. The third is upright and
    // moves the inner list alone.
    for (Vec2 swipe : {Vec2(-250, 0), Vec2(-60, 0), Vec2(0, -200)}) {
        Swipe({500, 700}, swipe, 30);
        test::RunSeconds(1);
    }
    EXPECT_THAT(heard, ElementsAre("1", "1"));
    EXPECT_EQ(pages.ScrollPosition(), 600);
    EXPECT_NEAR(Get<List>("pages/1/in").ScrollPosition(), 200, 1);
}

}  // namespace
}  // namespace platform::ui
