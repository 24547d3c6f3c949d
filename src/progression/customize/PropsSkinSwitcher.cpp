/*
 * Swaps the prop's child model for the one listed at `level` + 1, so level 0 takes the entry
 * numbered 1.
 */
#include "progression/customize/PropsSkinSwitcher.h"

#include <algorithm>

void PropsSkinSwitcher::SetLevel(int level) {
    const auto entry = std::ranges::find_if(items, [&](const ItemByLevel& item) { return item.level == level + 1; });
    if (entry == items.end() || !entry->item) return;
    for (engine::Object* child : GetObject().Children()) child->Destroy();
    entry->item.Instantiate({.parent = &GetObject()});
}
