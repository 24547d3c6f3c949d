/*
 * Tracks which receptionists stand in the trigger and mirrors each entry and exit into the
 * reception's list, from which PairOnce picks who serves. Colliders without a Concierge on their
 * object are ignored.
 */
#include "hotel/reception/ReceptionZone.h"

#include <algorithm>

#include "hotel/reception/Concierge.h"
#include "hotel/reception/Reception.h"

void ReceptionZone::OnTriggerEnter(engine::Collider& other) {
    const engine::Ref<Concierge> concierge = other.GetObject().Get<Concierge>();
    if (!concierge) return;
    characters.push_back(concierge);
    // Stepping in always makes a receptionist ready, whatever it was doing.
    concierge->SetFree(true);
    if (reception) reception->RegisterConcierge(*concierge);
}

// Leaving takes the receptionist off the reception's list, so it gets no new guests until it steps
// in again.
void ReceptionZone::OnTriggerExit(engine::Collider& other) {
    const engine::Ref<Concierge> concierge = other.GetObject().Get<Concierge>();
    if (!concierge) return;
    const auto found = std::ranges::find(characters, concierge);
    if (found != characters.end()) characters.erase(found);
    if (reception) reception->UnRegisterConcierge(*concierge);
}

bool ReceptionZone::HasPlayer() const {
    return std::ranges::any_of(characters, [](const engine::Ref<Concierge>& c) { return c && c->IsPlayer(); });
}
