/*
 * Runs the pay-out effect through its stages: idle without a target, spawning toward a pad, then
 * stopped with the last bills still in the air.
 */
#include "characters/money/MoneyFixture.h"
#include "characters/money/MoneyGiver.h"
#include "core/session/IGameSession.h"

namespace {

class HotelSession : public engine::Tracked, public IGameSession {
public:
    engine::Object* HotelObject() const override { return hotel; }
    engine::Camera* HotelCamera() const override { return nullptr; }

    engine::Object* hotel = nullptr;
};

// A holder marked for destruction can still be among the children, so it is left out.
std::size_t Holders(const engine::Object& hotel) {
    return std::ranges::count_if(hotel.Children(), [](const engine::Object* child) {
        return child->Name() == "MoneyHolder" && !child->IsBeingDestroyed();
    });
}

TEST_F(MoneyTest, ThePayOutEffectArcsBillsIntoItsTargetUntilStopped) {
    HotelSession hotelSession;
    engine::Object& hotel = engine::Object::Create("Hotel");
    hotelSession.hotel = &hotel;
    engine::Object& pad = engine::Object::Create("Pad");
    pad.SetPosition({0, 0, 4});
    MoneyGiver& giver = *sandbox.Spawn("MoneyGiver: {flightDuration: 0.5, flightDurationDelta: 0, moneySpawnRate: 0.2}")
                             .Get<MoneyGiver>();
    giver.Initialize(&hotelSession);
    sandbox.Run(1);
    EXPECT_EQ(Holders(hotel), 0u);  // nothing without a target

    giver.CreateMoneyVfx(&pad);
    // One bill per 0.2 seconds makes two by 0.45, and a flight of 0.5 keeps both in the air.
    sandbox.Run(0.45f);
    EXPECT_EQ(Holders(hotel), 2u);
    giver.StopVfx();
    // A bill made at 0.4 lands at 0.9, well before this run ends at 1.15.
    sandbox.Run(0.7f);
    EXPECT_EQ(Holders(hotel), 0u);  // each holder goes once its bill has landed
}

}  // namespace
