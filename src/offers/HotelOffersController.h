#pragma once

#include "engine/Engine.h"
#include "hotel/parts/IHotelPart.h"
#include "offers/boosters/TimeLimitedOffersController.h"
#include "offers/moneybox/IngameOfferController.h"

class AutoOfferrRewardController;
class GameSession;

/// The hotel's offers: the money box, the VIP guest, the boosters and the rides start with the hotel, and the
/// automatic offer joins once its template is loaded.
class HotelOffersController : public engine::Behaviour, public IHotelPart {
public:
    static constexpr std::string_view kAutoOfferAddress = "AutoOfferRewardController";

    void Initialize(engine::Ref<IHotelSession> session) override;
    void Deinitialize() override;

    IngameOfferController* GetIngameOfferController() const { return ingameOfferController.Get(); }
    IHotelPart* VipController() const { return vipController.Get(); }
    TimeLimitedOffersController* TimeOffersController() const { return timeOffersController.Get(); }
    IHotelPart* TransportController() const { return transportController.Get(); }
    /// None until its template is loaded.
    AutoOfferrRewardController* AutoOffer() const { return autoOffer.Get(); }

private:
    engine::Task<> LoadAutoOffer();

    engine::Ref<IngameOfferController> ingameOfferController;
    engine::Ref<IHotelPart> vipController;
    engine::Ref<TimeLimitedOffersController> timeOffersController;
    engine::Ref<IHotelPart> transportController;

    engine::Template autoOfferCtrlObj;
    engine::Ref<AutoOfferrRewardController> autoOffer;
    engine::Ref<GameSession> gameSession;
    engine::Ref<IHotelSession> hotelSession;

    DESIGNER_FIELDS(ingameOfferController, vipController, timeOffersController, transportController)
};
