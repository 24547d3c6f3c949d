/*
 * Ties a page's listening to its being enabled, through a session bus that may be absent.
 */
#include "core/ui/TabContent.h"

#include "core/events/GameEventSystem.h"
#include "core/ui/UiSeams.h"

namespace {

GameEventSystem* SessionEvents() {
    const auto& events = UiSeams::SessionEvents();
    return events ? events() : nullptr;
}

}  // namespace

void TabContent::OnEnable() {
    // Events raised while the page was off went unheard, so it catches up first.
    UpdateState();
    if (GameEventSystem* events = SessionEvents()) events->Listener.Add(this, &TabContent::Events_Listener);
}

void TabContent::OnDisable() {
    if (GameEventSystem* events = SessionEvents()) events->Listener.Remove(this, &TabContent::Events_Listener);
}
