#pragma once

#include <vector>

#include "engine/Engine.h"
#include "hotel/parts/ICustomizator.h"
#include "progression/customize/CustomizationRecords.h"

class IBed;
class IHotelSession;
class PropsSkinSwitcher;

/// The hotel's look: the catalogue of customisation items that the popups sell, the items in use, and the design of
/// each hotel level, which re-dresses the shared materials and the props that follow the level. Textures go on
/// materials that every model shares, so one change dresses the whole hotel.
class Customizator : public engine::Behaviour, public ICustomizator {
public:
    void OnDisable() override;

    void Initialize(engine::Ref<IHotelSession> gameSession) override;
    void ApplyCustomizationByLevel(int hotelLevel) override;

    /// The items of that kind for the target; null when the target has none of that kind. A target missing from the
    /// catalogue throws.
    const std::vector<ShopItemData>* GetCustomizeData(CustomizeTargetType target, CustomizationItemType type) const;
    /// The first entry of that kind with that id; null when there is none.
    const ShopItemData* FindItem(CustomizeTargetType target, CustomizationItemType type, int id) const;
    void ApplyCustomization(CustomizeTargetType target, const ShopItemData& data);
    const std::vector<CustomizationTarget>& Catalogue() const { return custom; }
    const std::vector<CustomizationSet>& Designs() const { return customizationSetByLevel; }
    bool HasDesignForLevel(int level) const { return level < static_cast<int>(customizationSetByLevel.size()); }
    /// The level must have a design.
    const engine::SpriteAsset& GetDesignIcon(int level) const { return customizationSetByLevel.at(level).designIcon; }

private:
    void ApplyUsedItems();
    void OpenSeams();
    void CloseSeams();

    std::vector<CustomizationTarget> custom;
    std::vector<CustomizationSet> customizationSetByLevel;

    std::vector<engine::Ref<IBed>> beds;
    engine::Ref<IHotelSession> session;
    std::vector<engine::Ref<PropsSkinSwitcher>> allProps;
    bool seamsOpen = false;

    DESIGNER_FIELDS(custom, customizationSetByLevel)
};
