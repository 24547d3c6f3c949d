/*
 * Loads each template listed under ui/ and the BubbleContent asset, naming the address of a
 * template that throws. The minimum of four keeps the test from passing on an empty or misplaced
 * folder.
 */
#include "app/types/Types.h"
#include "core/ui/BubbleContent.h"
#include "support/Sandbox.h"

namespace {

TEST(ShippedUi, TheInterfaceTemplatesAndTheChatterLoad) {
    Sandbox sandbox;
    AddAllTypes(sandbox.Types());
    int loaded = 0;
    for (const std::string& address : engine::AssetFiles::List("templates")) {
        if (!address.starts_with("ui/")) continue;
        EXPECT_NO_THROW(engine::Template(address).Prototype()) << address;
        ++loaded;
    }
    EXPECT_GE(loaded, 4);
    BubbleContent& chatter = *engine::Asset<BubbleContent>("ui/BubbleContent");
    EXPECT_FALSE(chatter.GetRandomStaffDialog().empty());
    EXPECT_FALSE(chatter.GetRandomCustomDialog().empty());
}

}  // namespace
