#pragma once

#include <vector>

#include "core/ui/TabData.h"
#include "engine/Engine.h"

class TabContent;

/// A group of tabs of which one shows its page at a time. Clicking the active tab shows its page afresh.
class Tabs : public engine::Behaviour {
public:
    /// Needs at least one tab; the first becomes active.
    void Initialize();
    void SetActiveTab(TabData& tab);

    TabContent* ActiveTab() const;
    /// In the designer's order, whichever is active.
    std::vector<TabContent*> TabContents() const;

    engine::Event<TabContent&> OnTabChanged;

private:
    void TabBtn_OnClick(TabData& tab) { SetActiveTab(tab); }

    std::vector<TabData> data;
    TabData* currentActive = nullptr;

    DESIGNER_FIELDS(data)
};
