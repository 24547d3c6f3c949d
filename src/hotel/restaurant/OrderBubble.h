#pragma once

#include <functional>
#include <string>

#include "characters/items/TransferableItemType.h"
#include "core/ui/LocalizedText.h"
#include "engine/Engine.h"
#include "engine/tween/Curve.h"
#include "engine/ui/Image.h"

class GameData;
class LocalizedText;
namespace engine {
class Image;
class SpriteAsset;
}  // namespace engine

/// One dish of an order: its icon and how many plates are still missing.
class OrderLine : public engine::Behaviour {
public:
    /// Scale a changed amount punches toward.
    static constexpr float kPunchScale = 2;
    static constexpr float kPunchSeconds = 0.3f;

    /// The icon is set on the first call only; a null `sprite` keeps it.
    void Init(const engine::SpriteAsset* sprite, int newAmount);
    void Hide(const std::function<void()>& complete);

    int Amount() const { return amount; }

private:
    engine::Ref<engine::Image> icon;
    engine::Ref<LocalizedText> text;
    engine::Curve scaleCurve;
    bool wasInitialized = false;
    int amount = 0;

    DESIGNER_FIELDS(icon, text, scaleCurve)
};

/// The bubble over a table with one line per ordered dish; a line goes once its dish has all come.
class OrderBubble : public engine::Behaviour {
public:
    using Order = engine::OrderedMap<TransferableItemType, int>;

    static constexpr float kShowSeconds = 0.25f;
    static constexpr float kHideSeconds = 0.1f;

    void Initialize(GameData& data, const Order& order);
    /// With the amounts still missing per dish.
    void UpdateOrder(const Order& order);
    void Deinitialize(std::function<void()> onComplete);

    const engine::OrderedMap<TransferableItemType, engine::Ref<OrderLine>>& Lines() const { return lineByType; }

private:
    engine::Ref<engine::Object> animationRoot;
    engine::Template linePrefab;
    engine::Ref<engine::Object> linesRoot;
    engine::OrderedMap<TransferableItemType, engine::Ref<OrderLine>> lineByType;

    DESIGNER_FIELDS(animationRoot, linePrefab, linesRoot)
};
