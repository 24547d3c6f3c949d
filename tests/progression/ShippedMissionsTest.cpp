/*
 * Checks the shipped daily missions of three hotels: each list must hold every mission type
 * exactly once, with usable text, icon and tiers. A set of the types seen catches repeats, and its
 * final size catches gaps.
 */
#include <set>

#include "engine/assets/Asset.h"
#include "progression/missions/AllDailyMissionDatas.h"
#include "support/Sandbox.h"

namespace {

// Has to change together with the shipped lists when a mission type is added or removed.
constexpr int kMissionTypes = 12;

// The popup lists each type once, and a later tier must ask more and pay better than the one before.
TEST(ShippedMissions, EveryHotelListsEachTypeOnceWithRisingTiers) {
    Sandbox sandbox;
    const auto all = engine::Asset<AllDailyMissionDatas>(std::string(AllDailyMissionDatas::kAddress)).Shared();
    for (HotelId hotel : {HotelId::Hotel_1, HotelId::Hotel_2, HotelId::Hotel_3}) {
        const std::shared_ptr<DailyMissionDatas> list = all->Find(hotel);
        ASSERT_TRUE(list) << engine::EnumName(hotel);
        std::set<DailyMissionType> types;
        for (const DailyMissionData& mission : list->baseDailyMissionDatas) {
            const std::string name =
                fmt::format("{} {}", engine::EnumName(hotel), engine::EnumName(mission.missionType));
            EXPECT_TRUE(types.insert(mission.missionType).second) << name << " is listed twice";
            ASSERT_FALSE(mission.targets.empty()) << name;
            EXPECT_EQ(mission.rewardsCounts.size(), mission.targets.size()) << name;
            EXPECT_NE(mission.des.find("{0}"), std::string::npos) << name;
            EXPECT_TRUE(mission.icon) << name;
            // Bounded by both lists, because a difference in size is reported above without
            // stopping the test.
            for (std::size_t tier = 0; tier < mission.targets.size() && tier < mission.rewardsCounts.size(); ++tier) {
                // The first tier is compared with 0 and each later one with its predecessor, so
                // targets of 5 and 10 pass while 5 and 5 fail.
                EXPECT_GT(mission.targets[tier], tier ? mission.targets[tier - 1] : 0) << name << " tier " << tier;
                EXPECT_GT(mission.rewardsCounts[tier], tier ? mission.rewardsCounts[tier - 1] : 0)
                    << name << " tier " << tier;
            }
        }
        EXPECT_EQ(types.size(), kMissionTypes) << engine::EnumName(hotel);
    }
}

}  // namespace
