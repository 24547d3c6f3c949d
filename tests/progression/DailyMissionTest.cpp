/*
 * Drives the mission controller without any interface: wallet income or direct calls add progress,
 * and claims move a mission to its next tier. Loading a hotel makes a new session and initializes
 * the controller with that hotel's list and the shared wallet. Progress and tier are kept in the
 * preference store under the hotel and mission names, which is how they survive a change of hotel.
 * Two counters record the controller's completion and claim events.
 */
#include <memory>

#include "app/types/Types.h"
#include "core/money/Wallet.h"
#include "core/session/IGameSession.h"
#include "core/storage/PreferenceStore.h"
#include "progression/missions/DailyMissionController.h"
#include "support/Sandbox.h"

namespace {

/// A hotel scene's session: destroying it is the hotel unloading.
class FakeSession : public engine::Tracked, public IGameSession {
public:
    engine::Object* HotelObject() const override { return nullptr; }
    engine::Camera* HotelCamera() const override { return nullptr; }
};

// Only Hotel_1 and Hotel_2 have a list. The custom mission has two targets but one reward rate,
// for the test of a tier without a rate.
const Sandbox::Files kFiles = {
    {"scenes/test/Lobby.yaml", "children: {}"},
    {"data/test/AllMissions.yaml", "_allDatas: {Hotel_1: test/First, Hotel_2: test/Second}"},
    {"data/test/First.yaml", R"(
baseDailyMissionDatas:
  - {missionType: income, targets: [60, 200], rewardsCounts: [0.5, 0.75]}
  - {missionType: custom, targets: [2, 5], rewardsCounts: [4]}
  - {missionType: missionComplete, targets: [2, 10], rewardsCounts: [10, 20]}
)"},
    {"data/test/Second.yaml", R"(
baseDailyMissionDatas:
  - {missionType: income, targets: [500], rewardsCounts: [1]}
  - {missionType: missionComplete, targets: [5], rewardsCounts: [10]}
)"},
};

class DailyMissionTest : public testing::Test {
protected:
    DailyMissionTest() {
        // The types have to be registered before Spawn can make the controller from its name in
        // the text.
        AddAllTypes(sandbox.Types());
        controller = &*sandbox.Spawn("DailyMissionController: {_allDailyMissionDatas: test/AllMissions}")
                           .Get<DailyMissionController>();
        controller->CompleteMissionInvoke.Add(controller, [this] { ++completions; });
        controller->ResetMissionInvoke.Add(controller, [this] { ++claims; });
    }

    /// A hotel load: the previous hotel's session goes first.
    void Load(HotelId hotel) {
        // The assignment destroys the old session, so it is already gone when Initialize gets the
        // new one.
        session = std::make_unique<FakeSession>();
        controller->Initialize(*session, hotel, wallet);
    }
    void Earn(float dollars) { wallet.Accrue(Price(Currency::Dollar, dollars)); }
    DailyMissionData& Mission(DailyMissionType type) { return *controller->Missions()->Find(type); }
    // A default of -1 tells a key that was never written from one stored as 0.
    static float Stored(const char* key) { return PreferenceStore::GetFloat(key, -1); }

    Sandbox sandbox{kFiles};
    Wallet wallet{{Price(Currency::Dollar, 0)}};
    std::unique_ptr<FakeSession> session;
    DailyMissionController* controller = nullptr;
    int completions = 0;
    int claims = 0;
};

TEST_F(DailyMissionTest, IncomeCrossingTheTargetCompletesOnceAndKeepsCounting) {
    Load(HotelId::Hotel_1);
    Earn(25);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(controller->CheckCompleteMission());
    Earn(50);
    // 25 + 50 = 75 crosses the target of 60; the further 10 are stored but must not complete the
    // tier again.
    Earn(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Stored("Hotel_1DailyMissionTimes_income"), 85);
    EXPECT_EQ(Stored("Hotel_1DailyMissionTimes_missionComplete"), 1);
    EXPECT_TRUE(controller->CheckCompleteMission());
}

TEST_F(DailyMissionTest, TheCompletionMissionReachingItsTargetCountsItself) {
    Load(HotelId::Hotel_1);
    controller->CreaseMissionProgress(DailyMissionType::custom, 2);
    Earn(60);
    // Two completions reach its target of 2, and that completion is counted too.
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(Mission(DailyMissionType::missionComplete).CompleteTimes(), 3);
}

TEST_F(DailyMissionTest, ReadsTierAndProgressFromTheStoreUnderTheHotelName) {
    PreferenceStore::SetInt("Hotel_1DailyMissionCounts_income", 1);
    // Tier 1 is the second one, with target 200, so 150 plus the 50 earned below reaches it
    // exactly.
    PreferenceStore::SetFloat("Hotel_1DailyMissionTimes_income", 150);
    Load(HotelId::Hotel_1);
    EXPECT_EQ(Mission(DailyMissionType::income).Target(), 200);
    EXPECT_EQ(Mission(DailyMissionType::income).Reward(), 0.75f);
    Earn(50);
    EXPECT_EQ(completions, 1);
}

TEST_F(DailyMissionTest, AFinishedMissionCountsOnSilently) {
    // Both income tiers are claimed, which leaves no target: progress is still added up, but
    // nothing can complete or be claimed.
    PreferenceStore::SetInt("Hotel_1DailyMissionCounts_income", 2);
    Load(HotelId::Hotel_1);
    DailyMissionData& income = Mission(DailyMissionType::income);
    EXPECT_TRUE(income.IsFinished());
    EXPECT_EQ(income.Target(), 0);
    EXPECT_EQ(income.Reward(), 0);
    Earn(300);
    EXPECT_EQ(income.CompleteTimes(), 300);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(controller->CheckCompleteMission());
    EXPECT_FALSE(controller->Claim(DailyMissionType::income));
    EXPECT_EQ(PreferenceStore::GetInt("Hotel_1DailyMissionCounts_income"), 2);
}

TEST_F(DailyMissionTest, EachHotelKeepsItsOwnProgressAndCountsACompletionOnce) {
    Load(HotelId::Hotel_1);
    Earn(40);
    Load(HotelId::Hotel_2);
    Earn(100);
    Load(HotelId::Hotel_1);
    // A second load of the same hotel must neither lose the 40 nor make later income count twice.
    Load(HotelId::Hotel_1);
    EXPECT_EQ(Mission(DailyMissionType::income).CompleteTimes(), 40);
    Earn(20);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Stored("Hotel_1DailyMissionTimes_missionComplete"), 1);
    EXPECT_EQ(Stored("Hotel_2DailyMissionTimes_income"), 100);
    // Hotel_2 earned 100 of 500, so nothing completed there and the key was never written.
    EXPECT_EQ(Stored("Hotel_2DailyMissionTimes_missionComplete"), -1);
}

// A refund at a hotel load comes before that hotel's missions are set up.
TEST_F(DailyMissionTest, IncomeWithoutAStandingHotelIsDroppedQuietly) {
    // No hotel has been loaded yet, so there is no list that could take this income.
    Earn(100);
    Load(HotelId::Hotel_1);
    Earn(10);
    // Stands for unloading the hotel. The list goes with the session, so the next 100 must not
    // reach the store.
    session.reset();
    Earn(100);
    EXPECT_EQ(Stored("Hotel_1DailyMissionTimes_income"), 10);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(controller->Missions(), nullptr);
}

TEST_F(DailyMissionTest, ProgressWithoutAListOrAMissionIsALoggedError) {
    ExpectError("CreaseMissionProgress Datas Error");
    controller->CreaseMissionProgress(DailyMissionType::custom, 1);
    Load(HotelId::Hotel_1);
    ExpectError("CreaseMissionProgress Data Error: speedBoost");
    controller->CreaseMissionProgress(DailyMissionType::speedBoost, 1);
    session = std::make_unique<FakeSession>();
    // Hotel_3 has no list, so Initialize throws, and the list of the hotel before must not stay
    // behind.
    EXPECT_THROW(controller->Initialize(*session, HotelId::Hotel_3, wallet), std::runtime_error);
    EXPECT_EQ(controller->Missions(), nullptr);
}

TEST_F(DailyMissionTest, AClaimPaysOnlyACompleteTierAndMovesOn) {
    Load(HotelId::Hotel_1);
    Earn(30);
    EXPECT_FALSE(controller->Claim(DailyMissionType::income));
    EXPECT_EQ(claims, 0);
    Earn(45);
    // Pays by the target, not by the 75 earned: 0.5 * 60 = 30.
    EXPECT_EQ(controller->Claim(DailyMissionType::income), 0.5f * 60);
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(PreferenceStore::GetInt("Hotel_1DailyMissionCounts_income"), 1);
    // The claim also resets the progress, so claiming again right away is refused.
    EXPECT_EQ(Stored("Hotel_1DailyMissionTimes_income"), 0);
    EXPECT_FALSE(controller->Claim(DailyMissionType::income));
}

TEST_F(DailyMissionTest, ATierWithoutARewardRatePaysNothingWithAnError) {
    Load(HotelId::Hotel_1);
    controller->CreaseMissionProgress(DailyMissionType::custom, 2);
    EXPECT_EQ(controller->Claim(DailyMissionType::custom), 4.0f * 2);
    // After the first claim the mission is at target 5, for which the list has no rate; reading
    // the reward logs the error and gives 0.
    ExpectError("数组长度不匹配");
    EXPECT_EQ(Mission(DailyMissionType::custom).Reward(), 0);
}

TEST_F(DailyMissionTest, TheFirstControllerStaysTheInstanceAcrossSceneLoads) {
    const engine::Ref<DailyMissionController> later =
        sandbox.Spawn("DailyMissionController: {}").Get<DailyMissionController>();
    const auto load = engine::Scenes::BeginLoad("test/Lobby");
    ASSERT_TRUE(sandbox.RunUntil([&] { return load->progress == 1; }));
    // The reference turns false once its object is gone: the later controller does not last, while
    // the first one outlives the scene load.
    EXPECT_FALSE(later);
    ASSERT_TRUE(DailyMissionController::Ins());
    EXPECT_EQ(&*DailyMissionController::Ins(), controller);
}

}  // namespace
