// The shipped people: every figure loads, stands on its pivots, keeps to its triangle budget, and its animator has the
// parameters that game code sets and a pose for each of them.

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/mesh/ModelView.h"
#include "support/Sandbox.h"

namespace engine {
namespace {

// Triangles allowed for one figure, that is for what is shown under one Animator; a template with
// several animators gets this limit for each.
constexpr int kGuestBudget = 2400;
constexpr int kHostBudget = 2300;

/// The figure templates under templates/people, by address, leaving out the building blocks that need parameters.
std::vector<std::string> FigureTemplates() {
    // The assets are looked up beside the test binary, found through Linux's /proc/self/exe, so
    // the working directory does not matter. A missing folder makes the iterator throw.
    const auto folder = std::filesystem::canonical("/proc/self/exe").parent_path() / "assets" / "templates";
    std::vector<std::string> addresses;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / "people")) {
        if (entry.path().extension() != ".yaml") continue;
        // For example .../templates/people/guests/Bun.yaml becomes people/guests/Bun, the form
        // that `use:` takes.
        std::string address = std::filesystem::relative(entry.path(), folder).replace_extension().generic_string();
        if (address != "people/Figure" && address != "people/StaffFigure") addresses.push_back(address);
    }
    // Directory iteration has no set order; sorting keeps runs alike.
    std::sort(addresses.begin(), addresses.end());
    return addresses;
}

// Goes by the address alone: a path containing PlayerSkin gets the host's limit, anything else the
// guest's, staff included.
int BudgetOf(const std::string& address) {
    return address.find("PlayerSkin") != std::string::npos ? kHostBudget : kGuestBudget;
}

/// Every part that a figure shows, switched off ones included: skates are part of a worker's look while sped up.
std::vector<Ref<ModelView>> ViewsOf(const Object& figure) {
    std::vector<Ref<ModelView>> views = figure.AllInChildren<ModelView>(Search::IncludeInactive);
    // Counts on the search covering only what lies below the figure; a view on the figure itself
    // is added here.
    if (Ref<ModelView> own = figure.Get<ModelView>()) views.push_back(own);
    return views;
}

TEST(PeopleAssets, EveryFigureLoadsStandsOnItsPivotsAndKeepsToItsBudget) {
    Sandbox sandbox;
    const std::vector<std::string> addresses = FigureTemplates();
    ASSERT_FALSE(addresses.empty());
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        Object& root = sandbox.Spawn("use: " + address + "\n");
        const std::vector<Ref<Animator>> figures = root.AllInChildren<Animator>(Search::IncludeInactive);
        // Without this check a template with no animator would pass with nothing tested.
        ASSERT_FALSE(figures.empty());
        for (const Ref<Animator>& animator : figures) {
            const Object& figure = animator->GetObject();
            int triangles = 0;
            // Kept per figure, so a model shared by two figures counts fully for both.
            std::set<const Model*> counted;
            for (const Ref<ModelView>& view : ViewsOf(figure)) {
                const Model* model = view->GetModel();
                ASSERT_NE(model, nullptr);
                if (view->PartName().empty()) {
                    // A whole model counts at each use and is not tied to a part's pivot, so the
                    // pivot check below is skipped.
                    triangles += model->TriangleCount();
                    continue;
                }
                // One model shown part by part counts once, however many objects show it.
                if (counted.insert(model).second) triangles += model->TriangleCount();
                // The position is taken into the figure's own space, where pivots are given; the
                // figure's scale and place in the world drop out.
                const Vec3 standsAt = figure.ToLocal(view->GetObject().Position());
                const Vec3 pivot = view->Origin();
                EXPECT_NEAR(glm::distance(standsAt, pivot), 0, 1e-4f) << view->GetObject().Path();
            }
            EXPECT_LE(triangles, BudgetOf(address)) << figure.Path();
            // A guest holds a can or a drink from the first child of its hand point.
            const Ref<Object> hand = figure.FindDeep("ClientCan");
            ASSERT_TRUE(hand);
            EXPECT_FALSE(hand->Children().empty());
        }
        sandbox.RunFrames();  // binds every clip of the controller: a track for a part that is missing is an error
        root.Destroy();
    }
    sandbox.RunFrames();
}

TEST(PeopleAssets, ControllersHaveTheParametersAndStatesThatGameCodeNames) {
    using Type = AnimatorParameterType;
    struct Case {
        const char* controller;
        std::vector<std::pair<const char*, Type>> parameters;
        const char* state;
    };
    const std::vector<std::pair<const char*, Type>> guest = {
        {"Speed", Type::Float},          {"IsSleeping", Type::Bool},     {"WantToilet", Type::Bool},
        {"SittingInToilet", Type::Bool}, {"IsHappy", Type::Bool},        {"SittingAtTheTable", Type::Bool},
        {"TableEating", Type::Bool},     {"IsBrowsing", Type::Bool},     {"IsSunbedLaying", Type::Bool},
        {"HasBoxes", Type::Bool},        {"WalkingWithCan", Type::Bool},
    };
    const std::vector<std::pair<const char*, Type>> host = {{"Speed", Type::Float}, {"HasBoxes", Type::Bool}};
    const std::vector<std::pair<const char*, Type>> cleaner = {
        {"Speed", Type::Float}, {"IsCleaning", Type::Bool}, {"HasRollers", Type::Bool}};
    const std::vector<std::pair<const char*, Type>> carrier = {
        {"Speed", Type::Float}, {"HasBoxes", Type::Bool}, {"HasRollers", Type::Bool}};
    const std::vector<std::pair<const char*, Type>> attendant = {{"CarServed", Type::Trigger}};
    const std::vector<Case> cases = {
        {"people/Guest", guest, "Movement"},         {"people/Host", host, "Movement"},
        {"people/HostRiding", host, "Riding"},       {"people/Cleaner", cleaner, "Movement"},
        {"people/PoolCleaner", cleaner, "Movement"}, {"people/Lumberjack", cleaner, "Movement"},
        {"people/Supplier", carrier, "Movement"},    {"people/Waiter", carrier, "Movement"},
        {"people/Parker", attendant, "Idle"},        {"people/Barman", attendant, "Idle"},
        {"people/Receptionist", {}, "Desk"},
    };
    Sandbox sandbox;
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.controller);
        const AnimatorController& controller = *Asset<AnimatorController>(entry.controller);
        // With the count below, this makes the match two-sided: each listed name must exist with
        // its type, and, the names being distinct, an equal count leaves room for no other
        // parameter.
        for (const auto& [name, type] : entry.parameters) {
            const int index = controller.FindParameter(AnimatorHash(name));
            ASSERT_GE(index, 0) << name;
            EXPECT_EQ(controller.Parameters()[index].type, type) << name;
        }
        EXPECT_EQ(controller.Parameters().size(), entry.parameters.size()) << "a parameter that nobody sets";
        ASSERT_GE(controller.StartState(), 0);
        EXPECT_EQ(controller.States()[controller.StartState()].name, entry.state);
    }
}

/// A figure with its animator, posed by flags as game code sets them.
class PeoplePoses : public testing::Test {
protected:
    // Replaces root and animator, so a test can call it again for another figure; the frames let
    // the animator enter its start state before flags are set.
    Animator& Spawn(const std::string& address) {
        root = &sandbox.Spawn("use: " + address + "\n");
        animator = root->InChildren<Animator>();
        sandbox.RunFrames();
        return *animator;
    }
    /// The state the animator has settled in after the flags were set, once blends are over.
    std::string SettleWith(const std::vector<std::string>& flags, bool value = true) {
        // Flags not named here keep their earlier values, which is what lets a test build up a mix
        // over several calls. The 1.5 must outlast the longest blend on the way.
        for (const std::string& flag : flags) animator->SetBool(flag, value);
        sandbox.Run(1.5f);
        return animator->CurrentState();
    }

    // Declared first and so destroyed last, after the Ref that points at a component living in it.
    Sandbox sandbox;
    Object* root = nullptr;
    Ref<Animator> animator;
};

TEST_F(PeoplePoses, EveryGuestFlagHasItsPoseAndClearingItReturnsToMovement) {
    struct Case {
        std::vector<std::string> flags;
        const char* state;
    };
    // Where two flags are set, the expected state tells which wins: the can beats the hurry to the
    // toilet, boxes beat happiness, and eating beats sitting.
    const std::vector<Case> cases = {
        {{"IsSleeping"}, "Sleeping"},
        {{"SittingInToilet"}, "SittingInToilet"},
        {{"SittingAtTheTable"}, "SittingAtTheTable"},
        {{"SittingAtTheTable", "TableEating"}, "TableEating"},
        {{"IsBrowsing"}, "Browsing"},
        {{"IsSunbedLaying"}, "SunbedLaying"},
        {{"HasBoxes"}, "CarryMovement"},
        {{"WalkingWithCan"}, "CanMovement"},
        {{"WantToilet"}, "HurryMovement"},
        {{"IsHappy"}, "HappyMovement"},
        // A guest who carries a towel after the toilet shows the towel, not the happiness.
        {{"IsHappy", "HasBoxes"}, "CarryMovement"},
        {{"WantToilet", "WalkingWithCan"}, "CanMovement"},
    };
    Spawn("people/guests/SunHat");
    // One guest runs through the whole table, so a flag left set would spoil the next case.
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.state);
        EXPECT_EQ(SettleWith(entry.flags), entry.state);
        EXPECT_EQ(SettleWith(entry.flags, false), "Movement");
    }
}

TEST_F(PeoplePoses, EatingHandsBackToSittingWhileTheGuestStillSits) {
    Spawn("people/guests/Bun");
    EXPECT_EQ(SettleWith({"SittingAtTheTable", "TableEating"}), "TableEating");
    // SittingAtTheTable is still set from the call before, so the guest sits on instead of walking
    // off.
    EXPECT_EQ(SettleWith({"TableEating"}, false), "SittingAtTheTable");
    EXPECT_EQ(SettleWith({"SittingAtTheTable"}, false), "Movement");
}

TEST_F(PeoplePoses, WorkersCleanCarryAndSkateInEveryMix) {
    Spawn("people/staff/Cleaner");
    EXPECT_EQ(SettleWith({"HasRollers"}), "RollerMovement");
    // HasRollers stays set through these two steps: cleaning takes precedence, and the skating
    // comes back once it ends.
    EXPECT_EQ(SettleWith({"IsCleaning"}), "Cleaning");
    EXPECT_EQ(SettleWith({"IsCleaning"}, false), "RollerMovement");
    EXPECT_EQ(SettleWith({"HasRollers"}, false), "Movement");
    root->Destroy();

    Spawn("people/staff/Waiter");
    EXPECT_EQ(SettleWith({"HasBoxes"}), "CarryMovement");
    EXPECT_EQ(SettleWith({"HasRollers"}), "RollerCarryMovement");
    EXPECT_EQ(SettleWith({"HasBoxes"}, false), "RollerMovement");
    EXPECT_EQ(SettleWith({"HasRollers"}, false), "Movement");
    // Both flags at once from Movement must lead to the state that the steps above reached one
    // flag at a time.
    EXPECT_EQ(SettleWith({"HasBoxes", "HasRollers"}), "RollerCarryMovement");
}

TEST_F(PeoplePoses, AnAttendantServesOncePerTriggerAndGoesBackToStanding) {
    for (const char* address : {"people/staff/Valet", "people/staff/Barman"}) {
        SCOPED_TRACE(address);
        Spawn(address);
        std::vector<std::string> entered;
        // Added after Spawn has run its frames, so the first Idle is not recorded. The name
        // arrives as a string_view and is copied into the vector.
        animator->OnStateEntered.Add(animator.Get(), [&](std::string_view state) { entered.emplace_back(state); });
        animator->SetTrigger("CarServed");
        sandbox.Run(3);
        // A trigger that was not used up could send the attendant into Serving again and lengthen
        // this list.
        EXPECT_EQ(entered, (std::vector<std::string>{"Serving", "Idle"}));
        root->Destroy();
        // The listener holds a reference to `entered`, so the object is destroyed and frames run
        // before that vector goes out of scope.
        sandbox.RunFrames();
    }
}

TEST(PeopleAssets, TheHostStandsAboveTheGuestsWithItsCap) {
    Sandbox sandbox;
    for (const char* skin : {"people/PlayerSkinDefault", "people/PlayerSkinGold"}) {
        SCOPED_TRACE(skin);
        const Object& root = sandbox.Spawn(std::string{"use: "} + skin + "\n");
        const Ref<ModelView> head = root.FindDeep("Head")->Get<ModelView>();
        ASSERT_TRUE(head);
        const Model& model = *head->GetModel();
        const Bounds& bounds = model.Parts()[static_cast<std::size_t>(model.FindPart("Head"))].bounds;
        // 3.9 tall with the cap, on the ground.
        const Object& figure = head->GetObject();
        // Bounds are measured from the model's origin, while the head's object stands at the
        // part's pivot; taking off the pivot turns the cap's top into a point local to that
        // object, which ToWorld then scales. At a scale of 1.18, 3.9 is about 3.3 in the model's
        // own units.
        EXPECT_NEAR(figure.ToWorld(Vec3{0, bounds.max.y, 0} - head->Origin()).y, 3.9f, 0.1f);
        EXPECT_NEAR(root.FindDeep("Model")->LocalScale().x, 1.18f, 1e-4f);
    }
}

TEST_F(PeoplePoses, TheHostKeepsItsCarryingWhenItMountsARide) {
    Animator& host = Spawn("people/PlayerSkinGold");
    EXPECT_EQ(SettleWith({"HasBoxes"}), "CarryMovement");
    host.SetController(Asset<AnimatorController>("people/HostRiding"));
    sandbox.Run(1);
    // HasBoxes was set under the old controller and is not set again, so arriving in RidingCarry
    // shows that the parameter's value came across with the swap.
    EXPECT_EQ(host.CurrentState(), "RidingCarry");
    EXPECT_EQ(SettleWith({"HasBoxes"}, false), "Riding");
    EXPECT_TRUE(root->FindDeep("Top")) << "a point on the cap for rides worn on the head";
}

}  // namespace
}  // namespace engine
