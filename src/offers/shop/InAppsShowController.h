#pragma once

#include <memory>

#include "engine/Engine.h"
#include "hotel/parts/IHotelPart.h"
#include "progression/upgrades/ICondition.h"

/// Whether the hotel lets the shop button show yet: from the start without a condition, else once it holds.
class InAppsShowController : public engine::Behaviour, public IHotelPart {
public:
    void Initialize(engine::Ref<IHotelSession> session) override;
    void Deinitialize() override;

    bool CanShowShop() const { return canShowShop; }
    /// The shop came to be allowed.
    engine::Event<> OnOffersStateChanged;

private:
    void Allow();
    void ShopShowCondition_OnConditionFullfiled();

    std::shared_ptr<ICondition> shopShowCondition;
    engine::Ref<IHotelSession> session;
    bool canShowShop = false;

    DESIGNER_FIELDS(shopShowCondition)
};
