/*
 * Shows an order as one line per dish and keeps the counts current. Initialize builds the lines
 * and grows the bubble from nothing, UpdateOrder passes on the missing amounts and removes
 * finished lines, and Deinitialize shrinks the bubble before reporting back.
 */
#include "hotel/restaurant/OrderBubble.h"

#include <vector>

#include "core/data/GameData.h"
#include "core/ui/LocalizedText.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

void OrderLine::Init(const engine::SpriteAsset* sprite, int newAmount) {
    if (text) text->SetValue("x" + std::to_string(newAmount));
    // The first call sets the icon without a punch; later calls punch only when the number
    // differs, so going from 3 to 2 animates and 2 to 2 does not.
    if (!wasInitialized) {
        if (icon && sprite) icon->SetSprite(*sprite);
    } else if (newAmount != amount) {
        // Ends a punch still running, so that quick changes do not stack their scaling.
        engine::Tweens::Kill(GetObject(), true);
        engine::Tweens::Scale(GetObject(), kPunchScale, kPunchSeconds).SetEase(scaleCurve).BindTo(*this);
    }
    wasInitialized = true;
    amount = newAmount;
}

void OrderLine::Hide(const std::function<void()>& complete) {
    engine::Tweens::Kill(GetObject(), true);
    if (complete) complete();
}

void OrderBubble::Initialize(GameData& data, const Order& order) {
    engine::Object* root = linesRoot ? linesRoot.Get() : &GetObject();
    for (const auto& [dish, amount] : order) {
        OrderLine& line = linePrefab.Instantiate<OrderLine>({.parent = root});
        const ItemsTransferData* icons = data.itemsTransferData.Get();
        line.Init(icons ? icons->GetItemIcon(dish) : nullptr, amount);
        lineByType[dish] = line;
    }
    if (!animationRoot) return;
    animationRoot->SetLocalScale(engine::Vec3{0});
    engine::Tweens::Scale(*animationRoot, 1, kShowSeconds).BindTo(*this);
}

void OrderBubble::UpdateOrder(const Order& order) {
    // Finished dishes are collected first and removed afterwards: with 0 soups and 2 salads left,
    // only the soup line goes.
    std::vector<TransferableItemType> done;
    for (const auto& [dish, left] : order) {
        const engine::Ref<OrderLine>* line = lineByType.Find(dish);
        if (!line || !*line) continue;
        (*line)->Init(nullptr, left);
        if (left <= 0) done.push_back(dish);
    }
    for (const TransferableItemType dish : done) {
        const engine::Ref<OrderLine> line = lineByType[dish];
        line->Hide([line] {
            if (line) line->GetObject().Destroy();
        });
        lineByType.erase(dish);
    }
}

void OrderBubble::Deinitialize(std::function<void()> onComplete) {
    // With nothing to shrink, the callback runs at once, so the caller is still told.
    if (!animationRoot) {
        if (onComplete) onComplete();
        return;
    }
    // Stops a show animation still in progress, which would otherwise pull the scale back toward
    // 1.
    engine::Tweens::Kill(*animationRoot, false);
    engine::Tweens::Scale(*animationRoot, 0, kHideSeconds).BindTo(*this).OnComplete(std::move(onComplete));
}
