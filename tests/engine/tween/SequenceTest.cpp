/*
 * Checks how sequences place tweens, pauses and callbacks on one timeline, and what happens to
 * those parts when the sequence loops, is completed or killed, or loses an object. Callbacks write
 * their name and frame number to a list, so the tests can compare both order and timing. The
 * sandbox advances in fixed frames, which makes those numbers exact.
 */
#include "engine/tween/Tweens.h"
#include "support/Sandbox.h"

using namespace engine;

namespace {

class SequenceTest : public testing::Test {
protected:
    /// A call that notes the game time at which it came, in whole frames.
    std::function<void()> Note(std::string name) {
        // The frame is read when the callback runs, not when it is made. The fixture is captured
        // by pointer and must outlive the call.
        return [this, name] { notes.push_back(fmt::format("{} {}", name, Time::FrameCount())); };
    }

    // Declared first because members are initialised in this order, and Box is created in the
    // sandbox's engine.
    Sandbox sandbox;
    Object& box = Object::Create("Box");
    std::vector<std::string> notes;
};

TEST_F(SequenceTest, PlacesItsPartsOnOneTimeline) {
    // At 30 frames a second, a part that ends at t seconds ends in the frame after 30 t; the times stay clear of
    // the frames' edges.
    Tweens::NewSequence()
        .Append(Tweens::MoveLocal(box, Axis::X, 1, 0.5f).OnComplete(Note("append")))
        .Join(Tweens::Scale(box, 2, 0.2f).OnComplete(Note("join")))
        .AppendInterval(0.3f)
        .AppendCallback(Note("callback"))
        .Insert(0.1f, Tweens::MoveLocal(box, Axis::Y, 1, 0.1f).SetDelay(0.1f).OnComplete(Note("insert")))
        .InsertCallback(0.4f, Note("inserted callback"))
        .PrependInterval(0.215f)
        .OnComplete(Note("sequence"));
    sandbox.Run(2);
    // The prepended 0.215 s moves every part. Join ends at 0.2 + 0.215 = 0.415 s, which is 12.45
    // frames, so it is noted in frame 13. Insert starts at 0.1, waits 0.1 and lasts 0.1, so it
    // ends at 0.515 s, in frame 16.
    EXPECT_THAT(notes, testing::ElementsAre("join 13", "insert 16", "inserted callback 19", "append 22", "callback 31",
                                            "sequence 31"));
}

TEST_F(SequenceTest, PartsReadTheirStartValuesWhenTheSequenceReachesThem) {
    Tweens::NewSequence()
        .Append(Tweens::MoveLocal(box, Axis::X, 1, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.2f)
        .Append(Tweens::MoveLocal(box, Axis::X, 3, 0.5f).SetEase(Ease::Linear));
    sandbox.Run(0.6f);
    // Moved during the pause from 0.5 to 0.7 s, after the first part has ended and before the last
    // one starts.
    box.SetLocalPosition({2, 0, 0});
    sandbox.Run(0.35f);
    // At 0.95 s the last part is halfway from 2 to 3. Had it started from 1, it would be near 2.
    // The tolerance is about one frame of movement: 1/30 s of 0.5 s is 0.067.
    EXPECT_NEAR(box.LocalPosition().x, 2.5f, 0.07f);
    sandbox.Run(0.5f);
    EXPECT_FLOAT_EQ(box.LocalPosition().x, 3);
}

TEST_F(SequenceTest, ALoopingSequenceRestartsItsPartsFromTheirStartValues) {
    int calls = 0;
    Sequence loop = Tweens::NewSequence()
                        .Append(Tweens::MoveLocal(box, Axis::Y, 30, 0.2f))
                        .Append(Tweens::MoveLocal(box, Axis::Y, 0, 0.3f))
                        .AppendCallback([&] { ++calls; })
                        .SetLoops(-1);
    sandbox.Run(1.6f);
    // One round takes 0.5 s, so the callback comes at 0.5, 1.0 and 1.5 s.
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(loop.IsActive());
    loop.Complete();
    // Even an endless sequence can be completed; it then stands at the end of a round, where y is
    // 0.
    EXPECT_FLOAT_EQ(box.LocalPosition().y, 0);
    EXPECT_FALSE(loop.IsActive());
}

TEST_F(SequenceTest, APartWhoseObjectDiesIsSkippedAndTheRestPlays) {
    Object& star = Object::Create("Star");
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::MoveLocal(star, Axis::X, 1, 0.5f).OnComplete(Note("star")))
        .Join(Tweens::MoveLocal(box, Axis::X, 1, 0.61f).OnComplete(Note("box")))
        .BindTo(box);
    // Lets the sequence start, so that the star dies in the middle of its part.
    sandbox.RunFrames();
    star.Destroy();
    sandbox.Run(1);
    // The box's part still ends on its own time: 0.61 s is 18.3 frames, so frame 19.
    EXPECT_THAT(notes, testing::ElementsAre("box 19"));

    Tweens::NewSequence().AppendInterval(1).AppendCallback(Note("late")).BindTo(box);
    // The sequence has no tween on the box, only the binding, and that alone stops the late
    // callback.
    box.Destroy();
    sandbox.Run(2);
    EXPECT_THAT(notes, testing::ElementsAre("box 19"));
}

TEST_F(SequenceTest, KillingASequenceEndsItsUnplayedPartsWithoutTheirCallbacks) {
    Tween later = Tweens::Scale(box, 2, 0.5f).OnComplete(Note("later")).OnKill(Note("later killed"));
    Sequence sequence = Tweens::NewSequence();
    sequence.AppendInterval(0.5f).Append(later).OnKill(Note("sequence killed"));
    sandbox.RunFrames(3);
    sequence.Kill();
    EXPECT_FALSE(later.IsActive());
    sandbox.Run(2);
    // Only the sequence reports its end. The part is killed with it, but its own OnKill stays
    // silent.
    EXPECT_THAT(notes, testing::ElementsAre("sequence killed 3"));
    EXPECT_FLOAT_EQ(box.LocalScale().x, 1);
}

TEST_F(SequenceTest, ATweenJoinsOnlyOneSequence) {
    Tween part = Tweens::Scale(box, 2, 1);
    Sequence first = Tweens::NewSequence();
    first.Append(part);
    EXPECT_THROW(Tweens::NewSequence().Append(part), std::logic_error);
    EXPECT_FALSE(Tweens::IsTweening(box)) << "a part is the sequence's, not found by target";
    // A speed-based tween gets its length from the distance to its start value, which is read only
    // when it starts, so a sequence cannot place it in advance.
    EXPECT_THROW(first.Append(Tweens::MoveLocal(box, Axis::X, 1, 2).SetSpeedBased()), std::logic_error);
}

}  // namespace
