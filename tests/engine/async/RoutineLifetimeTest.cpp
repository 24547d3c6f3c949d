/*
 * Checks how long a routine lives and who may end it: its owner, a host, its handle, the routine
 * itself or the end of the application. Worker's counters tell how far a routine got, and a Guard
 * inside it tells when its frame was destroyed. An awaiter of a dropped routine is not left
 * hanging: it goes on in a later pass with a default value. Because Destroy takes effect only at
 * the end of a frame, the tests run frames between the call and the check.
 */
#include "support/Sandbox.h"

using namespace engine;

namespace {

/// Sets a flag when the frame that holds it is destroyed.
class Guard {
public:
    explicit Guard(bool* destroyed) : destroyed(destroyed) {}
    // A copy would set the flag at its own end, while the routine's frame is still alive.
    Guard(const Guard&) = delete;
    ~Guard() { *destroyed = true; }

private:
    bool* destroyed;
};

/// Runs routines that count frames, and notes how far they got.
class Worker : public Behaviour {
public:
    // A step is counted after each wait, so steps equals the frames that have passed since the
    // call. The flag must outlive the routine, since the guard writes to it when the frame goes.
    Task<int> Count(int frames, bool* destroyed) {
        Guard guard(destroyed);
        for (int i = 0; i < frames; ++i) {
            co_await NextFrame();
            ++steps;
        }
        co_return frames;
    }

    Task<> Await(Task<int> other) {
        awaited = co_await other;
        ++resumed;
    }

    /// Belongs to `owner`, and counts where the test can still look once the owner is gone.
    static Task<> AwaitFor(const Worker& /*owner*/, Task<int> other, int* resumes) {
        co_await other;
        ++*resumes;
    }

    int steps = 0;
    // Starts at -1 so that the default of 0 from a dropped routine differs from never having been
    // resumed.
    int awaited = -1;
    int resumed = 0;
};

// Has neither an owner nor an end of its own, so it runs until it is stopped or the application
// ends.
Task<> CountForever(int* steps, bool* destroyed) {
    Guard guard(destroyed);
    while (true) {
        co_await NextFrame();
        ++*steps;
    }
}

class RoutineLifetimeTest : public testing::Test {
protected:
    Worker& AddWorker(const char* name) { return Object::Create(name).Add<Worker>(); }

    Sandbox sandbox;
    bool destroyed = false;
};

TEST_F(RoutineLifetimeTest, StartsAtOnceAndRunsToItsFirstWait) {
    Worker& worker = AddWorker("Worker");
    Task<int> task = worker.Count(2, &destroyed);
    EXPECT_TRUE(task.IsRunning());
    // The routine has run up to its first wait, which lies before the first count.
    EXPECT_EQ(worker.steps, 0);
    sandbox.RunFrames(2);
    EXPECT_EQ(worker.steps, 2);
    EXPECT_FALSE(task.IsRunning());
    EXPECT_TRUE(destroyed);
}

TEST_F(RoutineLifetimeTest, DroppingTheHandleLetsTheRoutineRunOn) {
    Worker& worker = AddWorker("Worker");
    (void)worker.Count(3, &destroyed);
    sandbox.RunFrames(3);
    EXPECT_EQ(worker.steps, 3);
}

TEST_F(RoutineLifetimeTest, OwnerDestroyedDropsTheRoutineAndItsAwaiterGoesOnWithADefault) {
    Worker& owner = AddWorker("Owner");
    Worker& awaiter = AddWorker("Awaiter");
    (void)awaiter.Await(owner.Count(10, &destroyed));
    sandbox.RunFrames(2);
    // This only marks the owner: its routine goes at the end of the next frame, and the awaiter
    // follows one frame after that.
    owner.GetObject().Destroy();
    sandbox.RunFrames();
    EXPECT_TRUE(destroyed) << "the dropped routine's frame is destroyed";
    EXPECT_EQ(awaiter.resumed, 0) << "the awaiter goes on in a later pass, not inside the destruction";
    sandbox.RunFrames();
    EXPECT_EQ(awaiter.resumed, 1);
    // The routine never reached its co_return, so the awaiter gets 0 and not 10.
    EXPECT_EQ(awaiter.awaited, 0);
    // Further frames make sure that the awaiter is not resumed a second time.
    sandbox.RunFrames(3);
    EXPECT_EQ(awaiter.resumed, 1);
}

TEST_F(RoutineLifetimeTest, AwaiterDestroyedLetsTheAwaitedRoutineFinish) {
    Worker& worker = AddWorker("Worker");
    Worker& awaiter = AddWorker("Awaiter");
    Task<int> counting = worker.Count(4, &destroyed);
    (void)awaiter.Await(counting);
    // Only the awaiting side goes; the counting routine belongs to the other worker and finishes
    // its four frames.
    awaiter.GetObject().Destroy();
    sandbox.RunFrames(4);
    EXPECT_EQ(worker.steps, 4);
    EXPECT_FALSE(counting.IsRunning());
}

TEST_F(RoutineLifetimeTest, AwaiterWhoseOwnerDiedIsNeverResumedByTheAwaitedEnd) {
    int steps = 0;
    bool foreverDestroyed = false;
    Task<> endless = CountForever(&steps, &foreverDestroyed);
    Completion<int> answer;
    Worker& awaiter = AddWorker("Awaiter");
    int resumes = 0;
    (void)Worker::AwaitFor(awaiter, answer.GetTask(), &resumes);
    awaiter.GetObject().Destroy();
    // The destruction has to be carried out before the answer comes, because completing resumes
    // living awaiters inside the call.
    sandbox.RunFrames();
    answer.Complete(7);
    EXPECT_EQ(resumes, 0);
    EXPECT_TRUE(endless.IsRunning()) << "a routine with no owner belongs to the application";
    // Stopping it here also keeps the endless routine from writing to the local variables after
    // the test has returned.
    endless.Stop();
    EXPECT_TRUE(foreverDestroyed);
}

TEST_F(RoutineLifetimeTest, HostOnDropsTheRoutineWhenTheHostGoes) {
    Worker& worker = AddWorker("Worker");
    Object& host = Object::Create("Host");
    // The worker stays alive throughout, so only the loss of the host can end this routine.
    Task<int> task = worker.Count(10, &destroyed).HostOn(&host);
    sandbox.RunFrames();
    host.Destroy();
    sandbox.RunFrames();
    EXPECT_FALSE(task.IsRunning());
    EXPECT_TRUE(destroyed);
    // The first frame counts to 1. Destroy is called between the frames, so the second one still
    // counts to 2 before the host goes at its end.
    EXPECT_EQ(worker.steps, 2) << "the host is destroyed at the end of the frame";
}

TEST_F(RoutineLifetimeTest, StopByHandleDropsAtOnceAndReleasesTheAwaiter) {
    Worker& worker = AddWorker("Worker");
    Worker& awaiter = AddWorker("Awaiter");
    Task<int> task = worker.Count(10, &destroyed);
    (void)awaiter.Await(task);
    sandbox.RunFrames();
    task.Stop();
    // No frame has run since Stop: the routine's frame is destroyed inside the call, while its
    // awaiter goes on only in a later pass.
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(task.IsRunning());
    sandbox.RunFrames(2);
    EXPECT_EQ(worker.steps, 1);
    EXPECT_EQ(awaiter.resumed, 1);
    EXPECT_EQ(awaiter.awaited, 0);
}

/// Stops its own routine, which must then never pass its next wait.
class SelfStopper : public Behaviour {
public:
    Task<> Run() {
        co_await NextFrame();
        // The routine is running, so its frame cannot be destroyed under it. It goes on to the
        // next co_await, and the second count is never reached.
        self.Stop();
        ++reached;
        co_await NextFrame();
        ++reached;
    }

    Task<> self;
    int reached = 0;
};

TEST_F(RoutineLifetimeTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
    auto& stopper = Object::Create("Stopper").Add<SelfStopper>();
    // Run returns at its first wait, so the handle is stored before the routine uses it in the
    // next frame.
    stopper.self = stopper.Run();
    sandbox.RunFrames(3);
    EXPECT_EQ(stopper.reached, 1);
    EXPECT_FALSE(stopper.self.IsRunning());
}

TEST_F(RoutineLifetimeTest, EndingTheApplicationDestroysEveryFrame) {
    int steps = 0;
    (void)CountForever(&steps, &destroyed);
    Worker& worker = AddWorker("Worker");
    bool workerDestroyed = false;
    (void)worker.Count(100, &workerDestroyed);
    sandbox.RunFrames(2);
    // Ends both kinds of routine, the one without an owner and the one whose worker still exists.
    sandbox.Restart();
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(workerDestroyed);
    sandbox.RunFrames(2);
    // The two frames after the restart add nothing to the two before it.
    EXPECT_EQ(steps, 2);
}

}  // namespace
