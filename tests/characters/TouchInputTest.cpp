/*
 * Presses, drags and releases one injected finger over a full-screen Input2DListener and checks
 * which events come out, in what order and with what points and deltas. The helpers pair an
 * injection with one frame, because input is handled when a frame runs. Six subscriptions feed a
 * single list, heard, so the tests can compare the order across different events; the list grows
 * until a test clears it. Blocking the layer and switching it off act at once, with no frame run
 * before the check.
 */
#include "app/types/Types.h"
#include "characters/input/Input2DListener.h"
#include "engine/input/Input.h"
#include "support/Sandbox.h"

namespace {

using engine::Vec2;
using Type = Touch2DEvent::TypeOfEvent;

/// A full-screen touch layer with a finger, and a record of what it raised.
class TouchLayerTest : public testing::Test {
protected:
    TouchLayerTest() {
        AddAllTypes(sandbox.Types());
        layer = sandbox
                    .Spawn(R"(
Canvas: {}
children:
  Touch: {UiRect: {anchorMin: 0, anchorMax: 1, size: 0}, HitArea: {}, Input2DListener: {}}
)")
                    .Find("Touch")
                    ->Get<Input2DListener>()
                    .Get();
        for (auto* event : {&layer->onTouchDown, &layer->onTouchUp, &layer->onTouchMove, &layer->onClick,
                            &layer->onBeginTouchMove, &layer->OnEndTouchMove}) {
            event->Add(&listener, [this](Touch2DEvent touch) { heard.push_back(touch); });
        }
    }

    /// Each step is a frame, so that the input step sees it.
    void Press(Vec2 at) {
        Step([&] { engine::Input::InjectPress(engine::Input::kMouseFinger, at); });
    }
    void MoveTo(Vec2 at) {
        Step([&] { engine::Input::InjectMove(engine::Input::kMouseFinger, at); });
    }
    void Release(Vec2 at) {
        Step([&] { engine::Input::InjectRelease(engine::Input::kMouseFinger, at); });
    }
    void Step(const std::function<void()>& inject) {
        inject();
        sandbox.RunFrames();
    }

    std::vector<Type> Kinds() const {
        std::vector<Type> kinds;
        for (const Touch2DEvent& touch : heard) kinds.push_back(touch.type());
        return kinds;
    }
    // Searches from the newest event back and throws when the kind was never heard. The reference
    // points into heard, so a further event or a clear may invalidate it.
    const Touch2DEvent& Last(Type kind) const {
        for (auto at = heard.rbegin(); at != heard.rend(); ++at) {
            if (at->type() == kind) return *at;
        }
        throw std::out_of_range("not heard");
    }

    Sandbox sandbox;
    Input2DListener* layer = nullptr;
    engine::Tracked listener;
    std::vector<Touch2DEvent> heard;
};

TEST_F(TouchLayerTest, AStillFingerTapsForTheRealTimeItWasHeld) {
    Press({100, 200});
    // Scale 0 stops scaled time while the finger is down. The hold is then 9 frames long: 8 run
    // here and 1 more inside Release.
    engine::Time::SetScale(0);
    sandbox.RunFrames(8);
    Release({100, 200});
    EXPECT_THAT(Kinds(), testing::ElementsAre(Type::TouchDown, Type::TouchUp, Type::Tap));
    EXPECT_NEAR(Last(Type::Tap).TouchDuration(), 9 * Sandbox::kFrame, 1e-4) << "paused time still counts";
    EXPECT_EQ(Last(Type::Tap).TouchPoint(), engine::Vec3(100, 200, 0));
    // The viewport point is the pixel divided by the 540 by 960 screen, about 0.185 and 0.208
    // here.
    EXPECT_EQ(Last(Type::TouchDown).TouchViewportPoint(), Vec2(100.0f / 540, 200.0f / 960));
}

TEST_F(TouchLayerTest, ADragStepsFromTheLastReportedPointAndTapsOnlyInsideTheRadius) {
    struct Case {
        float reach;
        bool taps;
    };
    // the tap radius is 0.03 of 540 pixels
    for (const Case& test : {Case{16, true}, Case{17, false}}) {
        heard.clear();
        Press({100, 100});
        MoveTo({100.03f, 100});  // under the drag step of 0.054 pixels
        EXPECT_THAT(Kinds(), testing::ElementsAre(Type::TouchDown));
        // 0.06 from the press is over the 0.054 step although this frame adds only 0.03, so the
        // drag begins here.
        MoveTo({100.06f, 100});
        MoveTo({100 + test.reach, 100});
        Release({100 + test.reach, 100});

        std::vector<Type> expected{Type::TouchDown, Type::TouchMoveBegin, Type::TouchMove,
                                   Type::TouchMove, Type::TouchUp,        Type::TouchMoveEnd};
        // The limit works out at 16.2 pixels, so a reach of 16 still ends in a tap and 17 does
        // not. The tap comes last, after the move has ended.
        if (test.taps) expected.push_back(Type::Tap);
        EXPECT_EQ(Kinds(), expected) << test.reach;
        EXPECT_NEAR(heard[1].TouchDelta().x, 0.06f, 1e-4) << "measured from the press, not the last frame";
        EXPECT_EQ(heard[1].TouchDelta(), heard[2].TouchDelta());
        EXPECT_NEAR(heard[3].TouchDelta().x, test.reach - 0.06f, 1e-4);
        EXPECT_NEAR(heard[3].TouchViewportDelta().x, (test.reach - 0.06f) / 540, 1e-6);
        EXPECT_EQ(heard[5].TouchDelta(), engine::Vec3(0));
    }
}

TEST_F(TouchLayerTest, BlockingEndsAHeldTouchAndIgnoresTouchesUntilUnblocked) {
    Press({100, 100});
    MoveTo({110, 100});
    heard.clear();
    layer->SetTouchesBlocked(true);
    // The finger went 10 pixels, inside the 16.2 of the tap radius, so the forced lift counts as a
    // tap too.
    EXPECT_THAT(Kinds(), testing::ElementsAre(Type::TouchUp, Type::TouchMoveEnd, Type::Tap));
    EXPECT_FALSE(layer->IsPressed());

    heard.clear();
    layer->SetTouchesBlocked(true);
    // The old finger lifts and a whole new gesture runs while blocked, so no finger is down when
    // the block ends.
    Release({110, 100});
    Press({100, 100});
    MoveTo({140, 100});
    Release({140, 100});
    layer->SetTouchesBlocked(false);
    layer->SetTouchesBlocked(false);
    EXPECT_TRUE(heard.empty());

    Press({100, 100});
    EXPECT_THAT(Kinds(), testing::ElementsAre(Type::TouchDown));
}

TEST_F(TouchLayerTest, SwitchingTheLayerOffUnderAFingerLiftsIt) {
    Press({100, 100});
    MoveTo({200, 100});
    heard.clear();
    layer->SetActive(false);
    // 100 pixels is beyond the tap radius, so this lift brings no tap.
    EXPECT_THAT(Kinds(), testing::ElementsAre(Type::TouchUp, Type::TouchMoveEnd)) << "the player stops walking";

    heard.clear();
    MoveTo({300, 100});
    Release({300, 100});
    EXPECT_TRUE(heard.empty()) << "a switched-off layer hears nothing";
    layer->SetActive(true);
    Press({100, 100});
    Release({100, 100});
    EXPECT_THAT(Kinds(), testing::ElementsAre(Type::TouchDown, Type::TouchUp, Type::Tap));
}

}  // namespace
