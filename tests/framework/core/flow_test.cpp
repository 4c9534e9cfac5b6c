/*
 * Drives the timers, tick registry, task sequences, state machine and pointer listeners through
 * simulated frames and checks what ran and in which order. Callbacks append words to a shared
 * trace, RunFrames and RunSeconds move time on, and Take returns the words so far and empties the
 * trace. An expectation therefore covers just the span since the previous Take. PointerTest adds a
 * camera and three boxes, and sends touches through the event system in place of direct calls.
 */
#include "framework/core/flow/state_machine.h"
#include "framework/core/flow/step_routine_mgr.h"
#include "framework/core/flow/task_sequence.h"
#include "framework/core/flow/tick_update_mgr.h"
#include "framework/core/input/event_util.h"
#include "framework/core/input/pointer_relays.h"
#include "framework/core/timer/timer_util.h"
#include "platform/device/screen.h"
#include "platform/input/event_system.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "tests/framework/core/trace.h"

namespace banyox {
namespace {

using test::RunFrames;
using test::RunSeconds;

struct FlowTest : testing::Test {
    test::Trace trace;
    test::LogCapture log;
};

TEST_F(FlowTest, AOneShotTimerIsKeyedByItsCallback) {
    SimpleTimer& timer = TimerUtil::GlobalSimpleTimer();
    const Action fire = trace.Note("fire");
    // A delay of zero fires within AddTimer itself, as no frame has run before the check.
    timer.AddTimer(0, fire);
    EXPECT_EQ(trace.Take(), "fire");

    timer.AddTimer(2, fire);
    RunSeconds(1);
    // Adding the same callback again restarts its countdown. The first due time, two seconds in,
    // passes silently, and a single "fire" comes two seconds after this call.
    timer.AddTimer(2, fire);
    RunSeconds(1.9);
    EXPECT_EQ(trace.Take(), "");
    RunSeconds(3);
    EXPECT_EQ(trace.Take(), "fire");
}

TEST_F(FlowTest, AFramesFiringsAreSettledFirstAndOutliveAFailure) {
    SimpleTimer& timer = TimerUtil::GlobalSimpleTimer();
    const Action removed = trace.Note("removed");
    // The timers here fall due in the same frame. This one removes the next, yet "removed" still
    // fires, because the frame's firings are settled before the callbacks run.
    timer.AddTimer(0.01f, BindUnowned([&] { timer.RemoveTimer(removed); }));
    timer.AddTimer(0.01f, removed);
    // The exception ends the firing for this frame, but "late" is kept and runs in the following
    // one.
    timer.AddTimer(0.01f, test::Failing());
    timer.AddTimer(0.01f, trace.Note("late"));
    RunFrames(1);
    EXPECT_EQ(trace.Take(), "removed");
    RunFrames(1);
    EXPECT_EQ(trace.Take(), "late");
}

TEST_F(FlowTest, AnIntervalTimerCountsDownAndResumesWithAFullInterval) {
    const auto entry = TimerUtil::GamePlayTimer().AddRepeatTimer(
        3, 1, BindUnowned([&](TimerInfo& info) { trace.Add(ToText(info.repeatCount)); }));
    RunSeconds(1.8);
    // The timer has fired once, at one second, and is 0.8 seconds into its second interval. Had it
    // kept that progress, it would fire 0.2 seconds after being resumed; the 0.9 seconds below
    // show that it starts a whole interval again.
    entry->SetActive(false);
    RunSeconds(3);
    entry->SetActive(true);
    RunSeconds(0.9);
    EXPECT_EQ(trace.Take(), "2");
    RunSeconds(5);
    // The callback sees the count already lowered, so three repeats read 2, 1, 0, and then the
    // timer stops.
    EXPECT_EQ(trace.Take(), "1 0");
}

TEST_F(FlowTest, APausedNamedTimerStandsStill) {
    HeavyTimer& timer = TimerUtil::GlobalHeavyTimer();
    EXPECT_FALSE(timer.AddRepeatTimer("bad", 0, trace.Note("bad")));
    timer.AddTimer("ad/a", 2, trace.Note("replaced"));
    // A second timer of the same name takes the place of the first, so "replaced" never appears.
    timer.AddTimer("ad/a", 2, trace.Note("paused"));
    timer.AddTimer("other", 2, trace.Note("other"));
    EXPECT_FALSE(timer.RemoveTimer("ad/a"));
    RunSeconds(0.5);
    timer.BreakTimerWithPrefix("ad/");
    RunSeconds(3);
    // Paused after 0.5 of its 2 seconds, the timer still has 1.5 left three seconds later. The
    // tolerance allows for time passing in whole frames.
    EXPECT_NEAR(timer.GetTimerLeft("ad/a"), 1.5, 0.02);
    timer.ResumeTimerWithPrefix("ad/");
    // Stops 0.1 seconds short of the remaining 1.5; the next 0.2 seconds carry the timer past it.
    RunSeconds(1.4);
    EXPECT_EQ(trace.Take(), "other");
    RunSeconds(0.2);
    EXPECT_EQ(trace.Take(), "paused");
    EXPECT_FALSE(timer.IsRunning("ad/a"));
}

TEST_F(FlowTest, TicksRunByPriorityAndPastAFailure) {
    TickUpdateMgr& ticks = TickUpdateMgr::Instance();
    const Action last = trace.Note("last");
    // Registered in nearly the reverse of the running order, so that the result must come from
    // update type and priority. Lower priorities run first, and the failing tick does not hold
    // back those after it.
    ticks.Add(trace.Note("late"), TickUpdateType::LateFrame, 0);
    ticks.Add(last, TickUpdateType::Frame, 9);
    ticks.Add(test::Failing(), TickUpdateType::Frame, 0);
    ticks.Add(trace.Note("first"), TickUpdateType::Frame, 0);
    ticks.AddUpdate(trace.Note("general"));
    StepRoutineMgr::Instance().WaitForFrames(2, trace.Note("waited"));
    RunFrames(1);
    EXPECT_EQ(trace.Take(), "general first last late");
    // The tick was added with priority 9 and is removed although 4 is given here: callback and
    // type are enough to find it.
    ticks.Remove(last, TickUpdateType::Frame, 4);
    RunFrames(1);
    EXPECT_EQ(trace.Take(), "general first waited late");
}

TEST_F(FlowTest, ASequenceWaitsForEachStepAndMayBeDroppedInsideOne) {
    Handle<TaskProcedure> waiting;
    Owned<TaskSequence> sequence = Create<TaskSequence>(trace.Note("finish"));
    sequence->Add(false, trace.Note("skipped"))
        .Add(BindUnowned([&](TaskProcedure& step) { waiting = step; }))
        .AddDelay(1)
        .Add(BindUnowned([&](TaskProcedure& step) {
            // Destroys the sequence from within its own step. The step stays usable, and
            // completing it still leads to the finish callback.
            sequence.reset();
            step.InvokeComplete();
        }))
        .Run();
    RunSeconds(2);
    waiting->InvokeComplete();
    RunSeconds(0.9);
    EXPECT_EQ(trace.Take(), "");
    RunSeconds(0.2);
    EXPECT_EQ(trace.Take(), "finish");
}

TEST_F(FlowTest, ACancelledSequenceGoesNoFurther) {
    const Owned<TaskSequence> sequence = Create<TaskSequence>(trace.Note("finish"));
    sequence->Add(1.f, BindUnowned([&](TaskProcedure& step) {
                      trace.Add("delayed");
                      step.InvokeComplete();
                  }));
    // Cancelling does not recall the step already waiting: "delayed" is still traced. Its
    // completion then leads neither to "next" nor to "finish".
    sequence->Add(trace.Note("next")).Run()->Cancel();
    RunSeconds(2);
    EXPECT_EQ(trace.Take(), "delayed");
    EXPECT_EQ(sequence->Run(), nullptr);
}

TEST_F(FlowTest, AStateLeavesBeforeTheHookAndTheNextEnters) {
    struct State final : IState {
        State(int id, test::Trace& trace) : id(id), trace(trace) {}
        int GetStateID() const override { return id; }
        void OnEnter(StateMachine&, IState*, const Payload&, const Payload&) override { trace.Add(Format("+{0}", id)); }
        void OnLeave(IState*, const Payload&, const Payload&) override { trace.Add(Format("-{0}", id)); }
        int id;
        test::Trace& trace;
    };
    StateMachine machine;
    // Shows that the hook runs after the old state has left but while its id is still the current
    // one; -1 stands for no state.
    machine.BetweenSwitchStateCallBack = BindUnowned([&] { trace.Add(Format("in{0}", machine.GetCurStateID())); });
    machine.RegistState(Create<State>(1, trace));
    machine.RegistState(Create<State>(2, trace));
    EXPECT_FALSE(machine.RegistState(Create<State>(2, trace)));
    // Switching to the current state (the second 1) or to an unregistered one (3) leaves no trace.
    for (const int id : {1, 1, 3, 2}) machine.SwitchState(id);
    // The current state cannot be cancelled. StopState does leave it, and without calling the
    // hook.
    EXPECT_FALSE(machine.CancelState(2));
    machine.StopState();
    EXPECT_EQ(trace.Take(), "in-1 +1 -1 in1 +2 -2");
}

// Three objects lie one behind the other in the middle of the screen.
struct PointerTest : FlowTest {
    using Kind = platform::InputEvent::Kind;

    // The boxes and the centre are member initializers, so they exist before this body adds the
    // event system and the camera. From z = -10 the box at depth 0 is the nearest.
    PointerTest() {
        SceneObject& events = SceneObject::Create("Events");
        events.AddComponent<platform::EventSystem>();
        events.AddComponent<platform::InputModule>();
        SceneObject& eye = SceneObject::Create("Camera");
        eye.SetPosition({0, 0, -10});
        EventUtil::Get2DRaycaster(eye.AddComponent<platform::Camera>());
    }
    static SceneObject& Box(float depth) {
        SceneObject& box = SceneObject::Create("Box");
        box.SetPosition({0, 0, depth});
        box.AddComponent<platform::BoxCollider2D>();
        return box;
    }
    static void Touch(Kind kind, Vec2 position) {
        platform::Input::PostTouch(kind, position);
        // A posted touch is handled in a frame, so one is run before the caller looks at the
        // result.
        RunFrames(1);
    }
    void Press(double seconds) {
        Touch(Kind::TouchDown, centre);
        RunSeconds(seconds);
        Touch(Kind::TouchUp, centre);
    }

    SceneObject& front = Box(0);
    SceneObject& middle = Box(1);
    SceneObject& back = Box(2);
    Vec2 centre = Vec2(platform::Screen::Width(), platform::Screen::Height()) / 2.f;
};

TEST_F(PointerTest, ARaycastResultMeansThatSomethingIsHit) {
    Touch(Kind::TouchDown, centre);
    EXPECT_TRUE(EventUtil::HasRaycastResult());
    EXPECT_EQ(EventUtil::GetTopRaycastResult(), &front);
    // The corner of the screen lies outside the boxes.
    Touch(Kind::TouchMove, {1, 1});
    EXPECT_FALSE(EventUtil::HasRaycastResult());
}

TEST_F(PointerTest, AClickPassesToTheNearestObjectOrToAll) {
    ClickPenetrater& penetrater = ClickPenetrater::Add(front);
    EventListener::Get(middle).onClick = trace.Note("middle");
    DragListener::Get(back).onClick = trace.Note("back");
    Press(0);
    EXPECT_EQ(trace.Take(), "middle");
    // By default the click goes on to one object behind the front one. With this off, it reaches
    // the back box as well.
    penetrater.isPenetrateOnce = false;
    Press(0);
    EXPECT_EQ(trace.Take(), "middle back");
}

TEST_F(PointerTest, ALongPressIsNoClickEvenThroughAConnector) {
    ClickListener& listener = ClickListener::Get(back);
    ClickConnector::Get(front).listener = listener;
    listener.onClick = trace.Note("click");
    listener.onDblClick = trace.Note("double");
    listener.onLongPress = trace.Note("long");
    listener.onLongPressUp = trace.Note("up");
    Press(0);
    Press(0);
    // The second press reports the double click before its own click.
    EXPECT_EQ(trace.Take(), "click double click");
    // Keeps the long press apart from the two presses before it.
    RunSeconds(1);
    Press(2.5);
    EXPECT_EQ(trace.Take(), "long up");
}

}  // namespace
}  // namespace banyox
