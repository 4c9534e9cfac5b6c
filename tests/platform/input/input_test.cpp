/*
 * Checks input along its two routes: polled from Input once a frame, and sent as pointer events to
 * handlers on scene objects. Posted touches and keys wait for the next frame, where receivers are
 * offered them by priority and may take them. What the event system gets it casts into the scene,
 * and the nearest handler at or above the object hit hears of it. The pointer tests record what a
 * button and a panel hear, in order.
 */
#include "platform/input/input.h"

#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/base/error.h"
#include "platform/input/event_system.h"
#include "platform/input/raycaster.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "tests/support/support.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = InputEvent::Kind;
using enum PointerEvent;

TEST(Input, PollingFollowsATouchFrameByFrame) {
    // Without a kind it posts nothing and just lets a frame pass, which shows what a touch does
    // when left alone.
    const auto phaseAfter = [](std::optional<Kind> kind) {
        if (kind) Input::PostTouch(*kind, {10, 20});
        test::RunFrames(1);
        return Input::GetTouch(0).phase;
    };
    EXPECT_EQ(phaseAfter(Kind::TouchDown), TouchPhase::Began);
    EXPECT_EQ(phaseAfter({}), TouchPhase::Stationary);
    EXPECT_EQ(phaseAfter(Kind::TouchMove), TouchPhase::Moved);
    EXPECT_EQ(phaseAfter(Kind::TouchUp), TouchPhase::Ended);
    // An ended touch can be read for the one frame in which it ended; after that there is no touch
    // 0 and GetTouch throws.
    EXPECT_THROW(phaseAfter({}), Error);
}

TEST(Input, AKeyGoesDownForOneFrameUnlessItIsTakenOrRepeats) {
    Input::PostKey(Key::Escape);
    Input::Post({.kind = Kind::KeyDown, .key = Key::Enter, .repeat = true});
    test::RunFrames(1);
    EXPECT_TRUE(Input::WentDown(Key::Escape));
    EXPECT_FALSE(Input::WentDown(Key::Enter));

    // This receiver takes whatever it is offered, so the key must not show up in polling either.
    Input::AddReceiver(BindUnowned([](const InputEvent&, bool& taken) { taken = true; }), InputPriority::Overlay);
    Input::PostKey(Key::Escape);
    test::RunFrames(1);
    EXPECT_FALSE(Input::WentDown(Key::Escape));
}

class Recorder final : public PointerHandler {
public:
    explicit Recorder(std::initializer_list<PointerEvent> kinds) : PointerHandler(kinds) {}
    void OnEvent(PointerEvent kind, PointerEventData& data) override {
        heard_.push_back(kind);
        // Overwritten by every event, so after a tap it holds the count carried by the closing
        // PointerExit, not by Click itself.
        clickCount = data.clickCount;
    }
    // Empties the record, so that each expectation sees just what was heard since the last call.
    std::vector<PointerEvent> Take() { return std::exchange(heard_, {}); }

    int clickCount = 0;

private:
    std::vector<PointerEvent> heard_;
};

// A button, whose collider is on a child, lies on a larger panel in the middle of the screen.
class PointerEvents : public testing::Test {
protected:
    static constexpr Vec2 kOnButton{360, 640};
    // 200 pixels above the middle: off the button but still on the panel.
    static constexpr Vec2 kOnPanel{360, 840};

    PointerEvents() {
        SceneObject& camera = SceneObject::Create("Camera");
        camera.AddComponent<Camera>().orthographicSize = 6.4f;
        camera.AddComponent<Physics2DRaycaster>();
        panel.AddComponent<BoxCollider2D>().size = {6, 6};
        // The button has no collider of its own, so a hit on Face has to find its handler by going
        // up to the parent.
        SceneObject& face = SceneObject::Create("Face", &button.Owner());
        face.AddComponent<BoxCollider2D>();
        face.SetPosition({0, 0, -1});
    }

    // The whole gesture falls in one frame, and even a tap contains a move, of no distance.
    static void Swipe(Vec2 from, Vec2 to) {
        Input::PostTouch(Kind::TouchDown, from);
        Input::PostTouch(Kind::TouchMove, to);
        Input::PostTouch(Kind::TouchUp, to);
        test::RunFrames(1);
    }

    EventSystem& system = Resources::Require<Template>("Preset/EngineEventSystem/EngineEventSystem")
                              ->Instantiate()
                              .GetComponent<EventSystem>();
    // These members are initialised in the order they are declared and before the constructor's
    // body, which uses them; panel has to stay above button, its child.
    SceneObject& panel = SceneObject::Create("Panel");
    Recorder& button = SceneObject::Create("Button", &panel)
                           .AddComponent<Recorder>(std::initializer_list<PointerEvent>{
                               PointerEnter, PointerExit, PointerDown, PointerUp, Click, Select, Deselect, Submit});
};

TEST_F(PointerEvents, ATapClicksTheNearestHandlerAndASecondCountsTwo) {
    std::vector<RaycastHit> hits;
    system.RaycastAll(kOnButton, hits);
    ASSERT_EQ(hits.size(), 2);
    EXPECT_EQ(hits[0].object->Name(), "Face");

    Swipe(kOnButton, kOnButton);
    EXPECT_THAT(button.Take(), ElementsAre(PointerEnter, PointerDown, PointerUp, Click, PointerExit));
    Swipe(kOnButton, kOnButton);
    EXPECT_EQ(button.clickCount, 2);
    // A pause this long ends the run of clicks, so the next tap counts as one again.
    test::RunSeconds(1);
    Swipe(kOnButton, kOnButton);
    EXPECT_EQ(button.clickCount, 1);
}

TEST_F(PointerEvents, SlidingOffDraggingAndCancellingAreNotClicks) {
    // The button hears the release because it was pressed, even though the finger has left it, but
    // gets no Click.
    Swipe(kOnButton, kOnPanel);
    EXPECT_THAT(button.Take(), ElementsAre(PointerEnter, PointerDown, PointerExit, PointerUp));

    Input::PostTouch(Kind::TouchDown, kOnButton);
    Input::CancelTouches();
    test::RunFrames(1);
    EXPECT_THAT(button.Take(), ElementsAre(PointerEnter, PointerDown, PointerUp, PointerExit));

    // The button does not listen for drags or scrolling, so these pass up to the panel. The 30
    // pixel move starts a drag, which costs the button its click although the finger is lifted
    // over it.
    auto& list =
        panel.AddComponent<Recorder>(std::initializer_list<PointerEvent>{BeginDrag, Drag, EndDrag, Drop, Scroll});
    Input::PostWheel(kOnButton, 1);
    Swipe(kOnButton, kOnButton + Vec2(30, 0));
    EXPECT_THAT(list.Take(), ElementsAre(Scroll, BeginDrag, Drag, Drop, EndDrag));
    EXPECT_THAT(button.Take(), ElementsAre(PointerEnter, PointerDown, PointerUp, PointerExit));
}

TEST_F(PointerEvents, WhoeverTakesATouchKeepsIt) {
    int heardByUi = 0;
    Input::AddReceiver(Bind(&panel,
                            [&](const InputEvent& event, bool& taken) {
                                // Asked about the first swipe's touch down, this takes it, and so
                                // hears all 3 events although the last two lie on the button. It
                                // declines the second swipe's touch down and is not offered the
                                // rest, though they lie on the panel: 3 + 1 = 4.
                                taken = event.position == kOnPanel;
                                ++heardByUi;
                            }),
                       InputPriority::Ui);
    Swipe(kOnPanel, kOnButton);
    EXPECT_EQ(heardByUi, 3);
    EXPECT_THAT(button.Take(), IsEmpty());

    Swipe(kOnButton, kOnPanel);
    EXPECT_EQ(heardByUi, 4);
    EXPECT_THAT(button.Take(), testing::Contains(PointerUp));

    system.SetEnabled(false);
    Swipe(kOnButton, kOnButton);
    EXPECT_THAT(button.Take(), IsEmpty());
}

TEST_F(PointerEvents, TheSelectedObjectHearsKeysUntilSomethingElseIsPressed) {
    system.SetSelected(&button.Owner());
    // Posted ahead of the swipe in the same frame, so Submit reaches the button before the press
    // on the panel deselects it.
    Input::PostKey(Key::Enter);
    Swipe(kOnPanel, kOnPanel);
    EXPECT_THAT(button.Take(), ElementsAre(Select, Submit, Deselect));
}

}  // namespace
}  // namespace platform
