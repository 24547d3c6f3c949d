/*
 * Dresses the hotel from its catalogue. `Initialize` gathers the beds and props, applies the items
 * the save has in use, then publishes two handlers in `SessionSeams` through which other code can
 * apply or look up an item. Single items and whole level designs both end in `ApplyCustomization`,
 * which changes shared material textures and bed meshes. Disabling the component withdraws the
 * handlers.
 */
#include "progression/customize/Customizator.h"

#include <algorithm>
#include <stdexcept>

#include "core/data/GameData.h"
#include "core/session/SessionSeams.h"
#include "engine/render/SharedTextures.h"
#include "hotel/Hotel.h"
#include "hotel/parts/IBed.h"
#include "hotel/parts/IHotelSession.h"
#include "progression/customize/PropsSkinSwitcher.h"

namespace {

// An item without a material changes nothing. One with a material but no texture gets the picture
// asset made from the material's own name.
void PutTexture(const std::string& material, const engine::Asset<engine::Picture>& texture) {
    if (material.empty()) return;
    engine::Service<engine::SharedTextures>().Set(material,
                                                  texture ? texture : engine::Asset<engine::Picture>(material));
}

}  // namespace

// The order matters: applying the used items reads the session and may put a mesh on the beds, so
// both must be set first. The handlers open last, when beds and props are known.
void Customizator::Initialize(engine::Ref<IHotelSession> gameSession) {
    session = gameSession;
    const engine::Ref<Hotel> hotel = InParents<Hotel>();
    engine::Object& root = hotel ? hotel->GetObject() : GetObject();
    // Inactive objects are included so that beds which are not showing yet get the mesh too.
    beds = root.AllInChildren<IBed>(engine::Search::IncludeInactive);
    ApplyUsedItems();
    allProps = root.AllInChildren<PropsSkinSwitcher>(engine::Search::IncludeInactive);
    OpenSeams();
}

void Customizator::ApplyUsedItems() {
    HotelData* record = session->Data().currentHotel;
    if (!record) return;
    for (const CustomizationItem* used : record->GetAllUsed()) {
        // An item dropped from the catalogue must not stop the hotel from loading; its record stays for a catalogue
        // that has it again.
        const ShopItemData* item = nullptr;
        // `FindItem` throws for a missing target but returns null for a missing kind or id; the
        // catch brings both to the same log line.
        try {
            item = FindItem(used->targetType, used->type, used->id);
        } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): reported below as not in the catalogue
        }
        if (!item) {
            engine::Log::Error(fmt::format("The customisation item {} {} {} in use is not in the catalogue",
                                           engine::EnumName(used->targetType), engine::EnumName(used->type), used->id));
            continue;
        }
        ApplyCustomization(used->targetType, *item);
    }
}

void Customizator::OpenSeams() {
    // The handlers hold a tracked reference and test it on each call, so one that outlives this
    // object does nothing.
    SessionSeams::ApplyCustomization() = [self = engine::Ref<Customizator>(this)](CustomizeTargetType target,
                                                                                  const ShopItemData& item) {
        if (self) self->ApplyCustomization(target, item);
    };
    SessionSeams::FindShopItem() = [self = engine::Ref<Customizator>(this)](CustomizeTargetType target,
                                                                            CustomizationItemType type,
                                                                            int id) -> std::optional<ShopItemData> {
        const ShopItemData* found = self ? self->FindItem(target, type, id) : nullptr;
        if (!found) return std::nullopt;
        // Hands out a copy, so the caller does not depend on the catalogue's storage.
        return *found;
    };
    seamsOpen = true;
}

void Customizator::CloseSeams() {
    // Without this check, disabling a customizator that never opened the handlers would clear
    // those that another had set.
    if (!seamsOpen) return;
    SessionSeams::ApplyCustomization() = {};
    SessionSeams::FindShopItem() = {};
    seamsOpen = false;
}

void Customizator::OnDisable() { CloseSeams(); }

// The result points into the catalogue itself, so it holds only while `custom` is unchanged.
const std::vector<ShopItemData>* Customizator::GetCustomizeData(CustomizeTargetType target,
                                                                CustomizationItemType type) const {
    const auto found =
        std::ranges::find_if(custom, [&](const CustomizationTarget& each) { return each.type == target; });
    if (found == custom.end()) {
        throw std::runtime_error(fmt::format("The catalogue has no target {}", engine::EnumName(target)));
    }
    const auto kind =
        std::ranges::find_if(found->Collection, [&](const CustomizationCollection& each) { return each.type == type; });
    return kind == found->Collection.end() ? nullptr : &kind->Collection;
}

const ShopItemData* Customizator::FindItem(CustomizeTargetType target, CustomizationItemType type, int id) const {
    const std::vector<ShopItemData>* items = GetCustomizeData(target, type);
    if (!items) return nullptr;
    const auto found = std::ranges::find_if(*items, [&](const ShopItemData& item) { return item.id == id; });
    return found == items->end() ? nullptr : &*found;
}

// The item's own kind decides what happens; the target plays no part. Kinds not listed have no
// effect.
void Customizator::ApplyCustomization(CustomizeTargetType /*target*/, const ShopItemData& data) {
    switch (data.type) {
        case CustomizationItemType::Wallpaper:
        case CustomizationItemType::Sofa:
        case CustomizationItemType::Floor:
        case CustomizationItemType::Carpet:
        case CustomizationItemType::Picture:
        case CustomizationItemType::Curtains:
        case CustomizationItemType::TV:
            PutTexture(data.material, data.texture);
            break;
        case CustomizationItemType::Bed:
            for (const engine::Ref<IBed>& bed : beds) {
                // A bed item without a mesh leaves the beds' shape alone and still changes the
                // textures.
                if (bed && data.mesh) bed->SetMesh(data.mesh);
            }
            PutTexture(data.material, data.texture);
            PutTexture(data.material2, data.texture2);
            break;
        default:
            break;
    }
}

// Changes only the look: the items in use on the hotel's record are neither read nor written here.
void Customizator::ApplyCustomizationByLevel(int hotelLevel) {
    if (customizationSetByLevel.empty()) {
        engine::Log::Error("The hotel has no design for any level");
        return;
    }
    // Levels past the last design keep using it: with three designs, level 7 becomes 2, while
    // level 1 stays 1. The empty check above keeps this from giving -1.
    const int level = std::min(hotelLevel, static_cast<int>(customizationSetByLevel.size()) - 1);
    for (const ShopItemData& item : customizationSetByLevel[level].items)
        ApplyCustomization(CustomizeTargetType::Hotel, item);
    // Props receive the capped level, so they match the design just applied.
    for (const engine::Ref<PropsSkinSwitcher>& props : allProps) {
        if (props) props->SetLevel(level);
    }
}
