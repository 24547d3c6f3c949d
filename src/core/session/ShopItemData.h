#pragma once

#include <string>

#include "core/money/Cost.h"
#include "core/save/SavedEnums.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Fields.h"
#include "engine/render/Picture.h"
#include "engine/render/mesh/Model.h"
#include "engine/ui/Sprite.h"

/// A customisation item as its shop entry offers it: its kind, its number within the kind and its price, the card's
/// pictures, and what it changes in the hotel. A material is the address of a picture that models print: every model
/// that prints it shows the item's texture instead.
struct ShopItemData {
    CustomizationItemType type = CustomizationItemType::None;
    int id = 0;
    Cost cost;
    /// The card while the item is in use, and while it is not.
    engine::SpriteAsset activeSprite;
    engine::SpriteAsset deactiveSprite;
    engine::Asset<engine::Picture> texture;
    engine::Asset<engine::Picture> texture2;
    std::string material;
    std::string material2;
    /// The bed model, for beds.
    engine::Asset<engine::Model> mesh;

    DESIGNER_FIELDS(type, id, cost, activeSprite, deactiveSprite, texture, texture2, material, material2, mesh)
};
