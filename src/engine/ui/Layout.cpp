/*
 * Measures the active children, works out the content size, optionally fits its own rectangle to
 * it, and then places each child. Rebuild does this in a fixed order, because the space left for
 * alignment depends on the rectangle's size after fitting. Positions are worked out from the top
 * left with y down, and flipped to y up only when handed to Place. Enabling and disabling add the
 * layout to the UiSystem and remove it.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
constexpr Vec2 kTopLeft{0, 1};
}

void Layout::OnEnable() { Service<UiSystem>().AddLayout(*this); }

void Layout::OnDisable() { Service<UiSystem>().RemoveLayout(*this); }

void Layout::Place(Item& item, Vec2 topLeft) const {
    const Vec2 pivot = item.rect->Pivot();
    // With both anchors on the parent's top left corner, the position is counted from there and
    // the added size is the whole size.
    item.rect->SetAnchors(kTopLeft, kTopLeft);
    item.rect->SetSizeAdded(item.size);
    // Moves from the item's top left corner to its pivot: a 100 by 40 item at (10, -20) with its
    // pivot in the middle goes to (60, -40).
    item.rect->SetAnchoredPosition(topLeft + Vec2{item.size.x * pivot.x, -item.size.y * (1 - pivot.y)});
}

void Layout::Rebuild() {
    const Ref<UiRect> own = Get<UiRect>();
    if (!own) {
        if (!reportedNoRect) Log::Error(fmt::format("{}: a layout needs a UiRect beside it", GetObject().Path()));
        reportedNoRect = true;
        return;
    }
    std::vector<Item> items;
    for (Object* child : GetObject().Children()) {
        // A hidden child takes no place and leaves no gap.
        if (!child->IsActiveSelf()) continue;
        if (UiRect* rect = child->Get<UiRect>().Get()) items.push_back({rect, rect->Size()});
    }
    const Vec2 pad{padding.x + padding.y, padding.z + padding.w};
    const auto count = static_cast<int>(items.size());

    int perRow = 1;
    int rows = 1;
    if (kind == LayoutKind::Grid) {
        for (Item& item : items) item.size = cellSize;
        const float width = own->Size().x - pad.x;
        // The last column has no gap after it, so one spacing is added to the width: 320 wide with
        // cells of 100 and gaps of 10 gives 330 / 110 = 3 columns.
        perRow = columns > 0 ? columns : std::max(1, FloorToInt((width + spacing.x) / (cellSize.x + spacing.x)));
        // No more columns than children, so the content is only as wide as the cells in use, and
        // at least one, since the row and column are found by dividing by it.
        perRow = std::max(1, std::min(perRow, count));
        // Rounds up: 7 children in rows of 3 take 3 rows.
        rows = count == 0 ? 0 : (count + perRow - 1) / perRow;
        content = count == 0
                      ? Vec2{0}
                      : Vec2{static_cast<float>(perRow) * cellSize.x + static_cast<float>(perRow - 1) * spacing.x,
                             static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y};
    } else {
        const int along = kind == LayoutKind::Row ? 0 : 1;
        const int across = 1 - along;
        content = Vec2{0};
        for (const Item& item : items) {
            // Lengths add up along the run, while across it the largest child decides.
            content[along] += item.size[along];
            content[across] = std::max(content[across], item.size[across]);
        }
        if (count > 1) content[along] += spacing[along] * static_cast<float>(count - 1);
    }
    content += pad;

    Vec2 whole = own->Size();
    if (fitWidth) whole.x = content.x;
    if (fitHeight) whole.y = content.y;
    if (fitWidth || fitHeight) own->SetSize(whole);

    const Vec2 inner = whole - pad;
    // What alignment can share out; it is negative when the children need more than the rectangle
    // has.
    const Vec2 spare = inner - (content - pad);
    // in the parent's space from its top left corner, y down
    const Vec2 padStart{padding.x, padding.z};
    // Alignment counts y from the bottom but the cursor runs down from the top, so y is turned
    // over: top alignment, 1, becomes an offset of 0.
    const Vec2 alignDown{align.x, 1 - align.y};
    const Vec2 start = padStart + spare * alignDown;
    float cursor = 0;
    for (int index = 0; index < count; ++index) {
        Item& item = items[index];
        Vec2 topLeft{0};
        if (kind == LayoutKind::Grid) {
            const int row = index / perRow;
            const int column = index % perRow;
            topLeft = start + Vec2{static_cast<float>(column) * (cellSize.x + spacing.x),
                                   static_cast<float>(row) * (cellSize.y + spacing.y)};
        } else {
            const int along = kind == LayoutKind::Row ? 0 : 1;
            const int across = 1 - along;
            // The stretched size comes after the content was measured, so it does not affect
            // fitting.
            if (stretch) item.size[across] = inner[across];
            topLeft[along] = start[along] + cursor;
            // Along the run the children shift together through `start`; across it each child is
            // aligned by its own size.
            topLeft[across] = padStart[across] + (inner[across] - item.size[across]) * alignDown[across];
            cursor += item.size[along] + spacing[along];
        }
        Place(item, {topLeft.x, -topLeft.y});
    }
}

}  // namespace engine
