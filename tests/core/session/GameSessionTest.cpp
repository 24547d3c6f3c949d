#include "core/boot/BootFixture.h"
#include "core/data/GameData.h"
#include "core/money/Cost.h"
#include "core/money/Price.h"
#include "core/services/ServiceLocator.h"

namespace {

class GameSessionTest : public BootFixture {
protected:
    GameSessionTest() { Launch(); }
    float Dollars() const { return Data().wallet->GetValue(Currency::Dollar); }
};

}  // namespace

TEST_F(GameSessionTest, MoneyInAndOutMarksTheSavedDataDirty) {
    const float start = Dollars();
    Data().IsDirty = false;
    Session().CollectMoney(Price(Currency::Dollar, 40));
    EXPECT_EQ(Dollars(), start + 40);
    EXPECT_TRUE(Data().IsDirty);

    Data().IsDirty = false;
    Cost cost;
    cost.Price.push_back(Price(Currency::Dollar, 15));
    Session().WithdrawMoney(cost);
    EXPECT_EQ(Dollars(), start + 25);
    EXPECT_TRUE(Data().IsDirty);
}

TEST_F(GameSessionTest, TheHotelLetterFollowsTheCurrentHotel) {
    EXPECT_EQ(Session().HotelIdEventSign(), "A");
    Switch("Hotel_2");
    EXPECT_EQ(Session().HotelIdEventSign(), "B");
}

TEST_F(GameSessionTest, ASecondInitializeChangesNothing) {
    GameSession& session = Session();
    session.Initialize(&Data());
    sandbox.RunFrames(2);
    EXPECT_EQ(ServiceLocator<GameSession>::Get().Get(), &session);
}

TEST_F(GameSessionTest, TheSessionIsRegisteredOnlyWhileItsHotelIsLoaded) {
    const GameSession* first = &Session();
    Switch("Hotel_2");
    EXPECT_NE(&Session(), first);
    Controller().DeinitializeCurrentHotel();
    EXPECT_FALSE(ServiceLocator<GameSession>::Get());
}
