/*
 * Checks the speech bubble for guests, who speak at once, and for staff, who speak at intervals.
 * The fixture spawns a staff member, a turned camera and an inactive bubble as the staff member's
 * child, with phrases and timings from a small data file. Staff chatter is then followed by
 * running the sandbox for set times.
 */
#include <set>

#include "app/types/Types.h"
#include "core/ui/Bubble.h"
#include "support/Sandbox.h"

namespace {

class BubbleTest : public testing::Test {
protected:
    BubbleTest()
        : sandbox({{"data/test/Talk.yaml",
                    "staffDialogMinInterval: 1\nstaffDialogMaxInterval: 1\nstaffDialogDuration: 0.5\n"
                    "textCustom: \"Hello\\n\\nBye\"\ntextStaff: Busy!\n"}}) {
        AddAllTypes(sandbox.Types());
        staff = &sandbox.Spawn("at: [2, 0, 3]\n");
        camera = &sandbox.Spawn("turn: [45, 18, 0]\n");
        bubble = sandbox.Spawn("use: ui/Bubble\nactive: false\nBubble: {bubbleContent: test/Talk}\n", staff)
                     .Get<Bubble>()
                     .Get();
    }

    bool Shown() const { return bubble->GetObject().IsActiveSelf(); }
    std::string Phrase() const { return bubble->GetObject().Find("Pin/Text")->Get<engine::Label>()->Text(); }

    Sandbox sandbox;
    engine::Object* staff = nullptr;
    engine::Object* camera = nullptr;
    Bubble* bubble = nullptr;
};

TEST_F(BubbleTest, AGuestSaysOneOfItsLinesAndAnEmptyLineIsAPhrase) {
    std::set<std::string> said;
    // If the three phrases are equally likely, the chance that 60 draws miss one is below one in a
    // billion.
    for (int time = 0; time < 60; ++time) {
        bubble->ShowBubbles(*camera, true);
        said.insert(Phrase());
    }
    EXPECT_EQ(said, (std::set<std::string>{"Hello", "", "Bye"}));
    EXPECT_TRUE(Shown());
    sandbox.RunFrames();
    EXPECT_EQ(bubble->GetObject().Rotation(), camera->Rotation());
}

TEST_F(BubbleTest, StaffTalkOnlyWhileTheyAreAboutAndAfterAFullPause) {
    staff->SetActive(false);
    bubble->ShowStaffBubbles(*staff, *camera);
    sandbox.Run(3);
    EXPECT_FALSE(Shown());

    staff->SetActive(true);
    // The pause counts from the activation: nothing at 0.9, shown at 1.1, hidden at 1.6 after its
    // half second, and shown again at 2.6.
    sandbox.Run(0.9f);
    EXPECT_FALSE(Shown());
    sandbox.Run(0.2f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Phrase(), "Busy!");
    sandbox.Run(0.5f);
    EXPECT_FALSE(Shown());
    sandbox.Run(1);
    EXPECT_TRUE(Shown());

    // The bubble goes with its staff member, and its chatter with it.
    staff->Destroy();
    // The bubble was a child of the destroyed object, so its pointer must not be used from here
    // on; the run only has to pass without trouble.
    sandbox.Run(3);
}

}  // namespace
