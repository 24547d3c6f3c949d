#pragma once

#include <vector>

#include "core/ui/LocalizationKeys.h"
#include "core/ui/LocalizedText.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "ui/stars/StarsUnlockItemType.h"

/// One card of the level-up popup: the icon and the name of something the new level brings.
class NewItemSlot : public engine::Behaviour {
public:
    struct ItemSlotInfo {
        /// Empty keeps the card's own picture.
        engine::SpriteAsset icon;
        StarsUnlockItemType type = StarsUnlockItemType::None;
    };

    /// The name shown for each kind of card.
    struct TextByItemType {
        StarsUnlockItemType type = StarsUnlockItemType::None;
        LocalizationKeys key = LocalizationKeys::None;

        DESIGNER_FIELDS(type, key)
    };

    /// A kind without a row of `texts` shows no name.
    void Initialize(const ItemSlotInfo& info);

    /// What the popup scales in.
    engine::Object& AnimationRoot() { return animationRoot ? *animationRoot : GetObject(); }

private:
    engine::Ref<engine::Object> animationRoot;
    engine::Ref<engine::Image> icon;
    engine::Ref<LocalizedText> itemName;
    std::vector<TextByItemType> texts;

    DESIGNER_FIELDS(animationRoot, icon, itemName, texts)
};
