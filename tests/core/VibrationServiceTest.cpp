#include "core/effects/VibrationService.h"
#include "engine/audio/Haptics.h"
#include "support/Sandbox.h"

namespace {

class VibrationServiceTest : public testing::Test {
protected:
    VibrationServiceTest() {
        engine::Service<engine::Haptics>().OnPlay.Add(&listener,
                                                      [this](engine::HapticKind kind) { played.push_back(kind); });
    }

    Sandbox sandbox;
    engine::Tracked listener;
    VibrationService service;
    std::vector<engine::HapticKind> played;
};

// Frames of the sandbox are 1/30 s, so two of them are still inside the 0.07 s gap and three are past it.

TEST_F(VibrationServiceTest, TheGapHoldsForEveryKindAndOnRealTime) {
    EXPECT_TRUE(service.PlayVibration(HapticType::Success));
    EXPECT_FALSE(service.PlayVibration(HapticType::LightImpact));
    engine::Time::SetScale(0);
    sandbox.RunFrames(2);
    EXPECT_FALSE(service.PlayVibration(HapticType::LightImpact));
    sandbox.RunFrames(1);
    // The refused LightImpact left no first use behind, so a long useDelay does not hold it back.
    EXPECT_TRUE(service.PlayVibration(HapticType::LightImpact, 100));
    EXPECT_THAT(played, testing::ElementsAre(engine::HapticKind::Success, engine::HapticKind::LightImpact));
}

TEST_F(VibrationServiceTest, SwitchedOffItPlaysNothingAndLeavesNoTrace) {
    service.UpdateVibrationState(false);
    EXPECT_FALSE(VibrationService::IsVibrationEnabled());
    EXPECT_FALSE(service.PlayVibration(HapticType::Selection));
    service.UpdateVibrationState(true);
    EXPECT_TRUE(service.PlayVibration(HapticType::Selection, 100)) << "neither a first use nor the gap was recorded";
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(VibrationServiceTest, AUseDelayCountsFromTheKindsFirstUse) {
    EXPECT_TRUE(service.PlayVibration(HapticType::HeavyImpact, 5));
    sandbox.Run(1);
    EXPECT_FALSE(service.PlayVibration(HapticType::HeavyImpact, 5));
    sandbox.Run(4.1f);
    EXPECT_TRUE(service.PlayVibration(HapticType::HeavyImpact, 5));
    EXPECT_FALSE(service.PlayVibration(HapticType::None)) << "no feedback to give";
}

}  // namespace
