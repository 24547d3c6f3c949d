#include "hotel/zones/CircleFillZone.h"

void CircleFillZone::OnTriggerEnter(engine::Collider& other) {
    InteractionWithZone* character = Qualifying(other);
    if (!character) return;
    KillFill();
    if (!Contains(*character)) characters.emplace_back(character);
    if (!useOnlyWhenStopped && !IsActivated()) StartActivate();
}

void CircleFillZone::OnTriggerExit(engine::Collider& other) {
    InteractionWithZone* character = Marker(other);
    if (!character || !Contains(*character) || (isForPlayerOnly && !character->IsPlayer())) return;
    Forget(*character);
    if (!characters.empty()) return;
    if (IsActivated()) StopActivate();
    wasActivated = false;
}

void CircleFillZone::OnFrame() {
    if (!useOnlyWhenStopped) return;
    for (const auto& character : characters) {
        if (!character || !character->Player() || character->Player()->IsActiveMoving()) continue;
        if (!IsActivated() && !wasActivated) {
            // A fill that starts over a running drain takes over from where the drain stands.
            KillFill();
            StartActivate();
        }
        return;
    }
    if (IsActivated()) StopActivate();
}

void CircleFillZone::StopActivate() {
    ActivateZone::StopActivate();
    Drain();
}

void CircleFillZone::OnActivateProgress(float value) {
    ActivateZone::OnActivateProgress(value);
    OnProgressChanged(value);
}

void CircleFillZone::OnComplete() {
    // Progress stays full and the zone stays activated, so that it does not fill again under the same feet.
    OnActivated();
    wasActivated = true;
}
