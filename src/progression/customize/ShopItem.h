#pragma once

#include <functional>

#include "core/reactive/State.h"
#include "core/save/SavedEnums.h"
#include "core/session/ShopItemData.h"
#include "engine/Engine.h"
#include "platform/ads/Ads.h"

class ButtonWithText;
class ExampleButton;
class GameSession;
class SimpleButton;

/// One card of the customisation popups: a preview of the item, and the buttons to buy it, to unlock it by a video
/// or to put it in use.
class ShopItem : public engine::Behaviour {
public:
    NESTED_ENUM(ItemState, None = 0, Lock = 1, Unlock = 2, Use = 3);

    static constexpr std::string_view kUnlockPlacement = Ads::REWARD_UPGRAGE_ID;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Initialize(CustomizeTargetType target, const ShopItemData& item);
    /// `isUsed`: the card's item is the one in use.
    void UpdateState(bool isUsed);

    int Id() const { return data.id; }
    ItemState GetState() const { return state.currentState; }
    /// Puts back the item in use after a preview; empty when there is nothing to put back.
    std::function<void()> revert;

private:
    void State_OnChangeState(ItemState previous, ItemState next);
    void Buy_OnClick(SimpleButton& button);
    void Unlock_OnClick(SimpleButton& button);
    void Use_OnClick(SimpleButton& button);
    void Example_OnClick(ExampleButton& button);
    engine::Task<> UnlockByVideo();
    void VideoClosed(bool watched);

    engine::Ref<ExampleButton> example;
    engine::Ref<ButtonWithText> buyButton;
    engine::Ref<SimpleButton> unlockButton;
    engine::Ref<SimpleButton> useButton;

    State<ItemState> state;
    ShopItemData data;
    engine::Ref<GameSession> session;
    CustomizeTargetType targetType = CustomizeTargetType::None;
    bool isListening = false;

    DESIGNER_FIELDS(example, buyButton, unlockButton, useButton)
};
