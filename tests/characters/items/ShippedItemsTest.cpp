/*
 * Checks the shipped item data instead of test YAML: each kind except `None` needs a template of
 * its own name, with a measurable item, and an icon.
 */
#include "characters/items/ItemToCarry.h"
#include "characters/items/ItemsFixture.h"
#include "characters/items/ItemsTransferData.h"

namespace {

using ShippedItemsTest = ItemsTest;

TEST_F(ShippedItemsTest, EveryKindHasATemplateThatMeasuresItAndAnIcon) {
    const engine::Asset<ItemsTransferData> data("ItemsTransferData");
    // Walking the enum itself means that a newly added kind fails here until its template and icon
    // exist.
    for (const TransferableItemType kind : engine::EnumValues<TransferableItemType>()) {
        if (kind == TransferableItemType::None) continue;
        const std::string name{engine::EnumName(kind)};
        SCOPED_TRACE(name);
        // The shelves load an item's template by the kind's name.
        ASSERT_TRUE(engine::Template::Exists(name));
        engine::Object& item = engine::Template(name).Instantiate();
        ASSERT_TRUE(item.Get<ItemToCarry>());
        EXPECT_GT(item.Get<ItemToCarry>()->ItemSize().y, 0.1f);
        EXPECT_TRUE(data->GetItemIcon(kind));
    }
    EXPECT_FALSE(data->GetItemIcon(TransferableItemType::None));
}

}  // namespace
