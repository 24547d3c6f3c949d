#pragma once

#include "core/ui/BuyItem.h"
#include "core/ui/PopupBase.h"
#include "engine/ui/Button.h"

/// The hotel level popup of its stand: one row that raises the current hotel's level by one on every press. It
/// takes no money and shows no price of its own.
class UpgradeRoomPopup : public PopupBase {
public:
    void OnCreate() override;
    void OnDestroy() override;

    void Initialize(const PopupData& data) override;
    void Close();

    engine::Ref<BuyItem> Item() const { return item; }

private:
    void OnClickBuy(BuyItem& bought);

    engine::Ref<engine::Button> close;
    engine::Ref<BuyItem> item;

    DESIGNER_FIELDS_WITH(PopupBase, close, item)
};
