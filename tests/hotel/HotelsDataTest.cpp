/*
 * Reads a small hotel catalogue from text and checks lookups by id and the two limits that
 * FillRemote sets.
 */
#include "hotel/HotelsData.h"
#include "support/Sandbox.h"

namespace {

TEST(HotelsData, FindsHotelsOfTheCatalogueAndRefusesTheResultIconOfAnother) {
    Sandbox sandbox;
    HotelsData data;
    engine::ReadFields(data, engine::Node::Parse(R"(
infos: [{id: Hotel_1, description: ui_level}, {id: Hotel_2}, {id: Hotel_2, description: upgrade_room}]
hotelsSequence: [Hotel_2, Hotel_1]
)"));
    ASSERT_NE(data.GetHotelInfo(HotelId::Hotel_2), nullptr);
    EXPECT_EQ(data.GetHotelInfo(HotelId::Hotel_2)->description, LocalizationKeys::None);  // the first entry counts
    // Hotel_3 is a valid id without an entry here: the info lookup answers null, while the icon
    // lookup throws.
    EXPECT_EQ(data.GetHotelInfo(HotelId::Hotel_3), nullptr);
    EXPECT_THROW(data.GetHotelResultIcon(HotelId::Hotel_3), std::logic_error);

    data.FillRemote(5000, 1200);
    EXPECT_EQ(data.HotelAccumulationLimit(), 5000);
    EXPECT_EQ(data.HotelIncomeLimitToNotify(), 1200);
}

}  // namespace
