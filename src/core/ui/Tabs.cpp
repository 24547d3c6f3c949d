/*
 * Wires each button to its tab and moves the active mark between tabs, then announces the page now
 * shown.
 */
#include "core/ui/Tabs.h"

#include "core/debug/Debug.h"
#include "core/ui/TabBtn.h"
#include "core/ui/TabContent.h"

void Tabs::Initialize() {
    if (data.empty()) {
        Debug::LogError("A tab group needs at least one tab", this);
        return;
    }
    for (TabData& tab : data) {
        // The button keeps the address of this element, so the vector must not grow or shrink
        // afterwards.
        tab.button->Initialize(tab);
        tab.button->OnClick.Add(this, &Tabs::TabBtn_OnClick);
    }
    SetActiveTab(data.front());
}

void Tabs::SetActiveTab(TabData& tab) {
    // The old tab goes off before the new one goes on; in reverse order, a click on the active tab
    // would leave its page hidden.
    if (currentActive) {
        currentActive->button->SetActive(false);
        currentActive->content->SetActive(false);
    }
    currentActive = &tab;
    tab.button->SetActive(true);
    tab.content->SetActive(true);
    OnTabChanged(*tab.content);
}

TabContent* Tabs::ActiveTab() const { return currentActive ? currentActive->content.Get() : nullptr; }

std::vector<TabContent*> Tabs::TabContents() const {
    std::vector<TabContent*> contents;
    contents.reserve(data.size());
    for (const TabData& tab : data) contents.push_back(tab.content.Get());
    return contents;
}
