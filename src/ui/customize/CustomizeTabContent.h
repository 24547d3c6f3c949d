#pragma once

#include <vector>

#include "core/save/SavedEnums.h"
#include "core/session/ShopItemData.h"
#include "core/ui/TabContent.h"

class GameSession;
class ShopItem;

/// A page of a customisation popup: the catalogue items of one target and kind as cards, with the one in use marked.
/// The cards are made the first time the page shows; a preview lasts only while the page shows.
class CustomizeTabContent : public TabContent {
public:
    void Initialize();
    void UpdateState() override;
    void Events_Listener(const IEvent& record) override;

    const std::vector<engine::Ref<ShopItem>>& Items() const { return items; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// 0 when nothing of the page's kind is in use.
    int UsedId() const;

    engine::Ref<engine::Object> holder;
    engine::Template itemPrefab;
    CustomizeTargetType targetType = CustomizeTargetType::None;
    CustomizationItemType itemType = CustomizationItemType::None;

    std::vector<engine::Ref<ShopItem>> items;
    std::vector<ShopItemData> data;
    engine::Ref<GameSession> session;
    bool isInitialized = false;

    DESIGNER_FIELDS(holder, itemPrefab, targetType, itemType)
};
