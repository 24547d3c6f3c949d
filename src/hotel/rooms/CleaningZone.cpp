/*
 * Takes a dirt spot from a character's entry to clean. StartActivate sets a delayed timer,
 * Activate picks the rate and sound from the first character in the spot, and OnComplete sets the
 * state to ready. Changes of state pass through State_onChangeState, which updates the look and
 * then tells the owner. Initialize must come before the first change, since it connects that
 * handler.
 */
#include "hotel/rooms/CleaningZone.h"

#include "characters/animation/AnimatorParameters.h"
#include "core/audio/SoundService.h"
#include "core/effects/VfxService.h"
#include "core/effects/VibrationService.h"
#include "core/events/GameEventSystem.h"
#include "core/services/ServiceLocator.h"
#include "core/ui/Indicator.h"
#include "engine/camera/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/WorldPin.h"
#include "hotel/parts/ICleaningWorker.h"
#include "hotel/rooms/Apartment.h"
#include "hotel/rooms/RoomEvents.h"
#include "progression/ProgressSession.h"

namespace {
constexpr std::string_view kDirtyParameter = "IsDirty";
}

void CleaningZone::Initialize(engine::Ref<engine::Camera> worldCamera) {
    isDirtyAnim = kd::Animation::AnimatorExtentions::CreateBool(animator, kDirtyParameter);
    if (!wasInitialized) state.OnChangeState.Add(this, &CleaningZone::State_onChangeState);
    wasInitialized = true;
    // The ring is drawn on the interface, pinned over the spot as the world camera sees it.
    if (creanIndicator && worldCamera) {
        for (const auto& pin : creanIndicator->AllInChildren<engine::WorldPin>(engine::Search::IncludeInactive)) {
            pin->SetCamera(worldCamera.Get());
        }
    }
    apartment = InParents<::Apartment>();
    // Sets the look straight from the state, so no stars play and no event goes out at the start.
    ShowLook(!IsReady());
    if (creanIndicator) creanIndicator->SetActive(!IsReady());
}

void CleaningZone::OnDestroy() {
    state.OnChangeState.RemoveAll(this);
    if (isDirtyAnim) isDirtyAnim->Dispose();
}

void CleaningZone::OnDisable() {
    // A hotel switch disables the scene before it goes: the loop must not play on into the next hotel.
    StopProgressSound();
}

bool CleaningZone::CanClean(engine::Collider& other) const {
    const InteractionWithZone* character = Qualifying(other);
    return character && (character->IsPlayer() || character->Get<ICleaningWorker>());
}

void CleaningZone::OnTriggerEnter(engine::Collider& other) {
    if (CanClean(other)) ActivateZone::OnTriggerEnter(other);
}

void CleaningZone::OnTriggerExit(engine::Collider& other) {
    const InteractionWithZone* character = Marker(other);
    // HasPlayer is asked only after the base has handled the exit, so that the answer reflects it.
    ActivateZone::OnTriggerExit(other);
    // The player's sound and haptics go with the player, even where a cleaner goes on with the fill.
    if (character && character->IsPlayer() && !HasPlayer()) StopProgressSound();
}

void CleaningZone::OnTriggerStay(engine::Collider& /*other*/) {
    // Runs for as long as someone stands here; on a clean spot StartActivate returns before it
    // marks anything as activated.
    if (!IsActivated() && !characters.empty()) StartActivate();
}

void CleaningZone::SetDirty() {
    if (!isBlocked) state.SetState(FurnitureState::Dirty);
}

void CleaningZone::SetCleaning() { state.SetState(FurnitureState::Cleaning); }

void CleaningZone::ForceSetClean() { state.SetState(FurnitureState::Ready); }

engine::Vec3 CleaningZone::TargetPoint() const { return targetPoint ? targetPoint->Position() : Position(); }

void CleaningZone::StartActivate() {
    if (IsReady()) return;
    // Set before the delay runs out, or OnTriggerStay would start another timer on each call
    // meanwhile.
    SetActivated(true);
    // Always on a later tick, even without a delay.
    delayStartTween = engine::Tweens::After(*this, delay, [this] { Activate(); }).SetRealTime();
}

void CleaningZone::Activate() {
    // A character may have been destroyed during the delay, and front() is used below without a
    // check.
    std::erase_if(characters, [](const auto& character) { return !character; });
    if (characters.empty()) return;
    // The first character sets the rate for the whole fill, even if others stand here too.
    if (const auto* worker = characters.front()->Get<ICleaningWorker>().Get()) {
        currentTimeToActivate = worker->CleaningSpeed();
    } else {
        isActivatedByChar = true;
        currentTimeToActivate = timeToActivate;
    }
    // Written as a negation so that NaN is turned away along with zero and negative rates.
    if (!(currentTimeToActivate > 0)) {
        engine::Log::Error(fmt::format("The dirt spot {} is cleaned at a rate of {}", Name(), currentTimeToActivate));
        return;
    }
    // One loop at a time: a second would overwrite the handle, and the first could no longer be
    // stopped.
    if (isActivatedByChar && !progressSound) {
        if (const engine::Ref<SoundService> sounds = ServiceLocator<SoundService>::Get()) {
            progressSound = sounds->Play(SoundType::cleaning_process, this);
        }
    }
    ActivateZone::Activate();
}

void CleaningZone::OnActivateProgress(float value) {
    progress = value;
    // Both are needed: a fill that the player began may go on with only a cleaner in the spot, and
    // then must not vibrate.
    if (isActivatedByChar && HasPlayer()) {
        const engine::Ref<VibrationService> vibration = ServiceLocator<VibrationService>::Get();
        if (vibration && vibration->PlayVibration(fillibrationTypes[hapticIndex], 0)) {
            // Moves on only after a vibration that was played, so the two default types alternate:
            // 0, 1, 0.
            hapticIndex = (hapticIndex + 1) % static_cast<int>(fillibrationTypes.size());
        }
    }
    if (creanIndicator) creanIndicator->SetProgress(value);
}

void CleaningZone::OnComplete() {
    ActivateZone::OnComplete();
    isActivatedByChar = false;
    StopProgressSound();
    // Comes last, so that listeners find the fill closed and the sound stopped. The guest room
    // asks HasPlayer during this call, so the characters must still be listed.
    state.SetState(FurnitureState::Ready);
}

void CleaningZone::StopActivate() {
    ActivateZone::StopActivate();
    isActivatedByChar = false;
    StopProgressSound();
    // A cleaner who leaves early gives the spot back as dirty, which also resets the ring to 0. A
    // spot that is already ready stays so.
    if (state.currentState == FurnitureState::Cleaning) state.SetState(FurnitureState::Dirty);
}

void CleaningZone::StopProgressSound() {
    if (!progressSound) return;
    if (const engine::Ref<SoundService> sounds = ServiceLocator<SoundService>::Get()) sounds->Stop(progressSound);
    // Emptied even without a sound service, since Activate starts a new loop only when there is no
    // handle.
    progressSound = {};
}

void CleaningZone::ShowLook(bool dirty) {
    for (const auto& piece : dirtyLook) {
        if (piece) piece->SetActive(dirty);
    }
    for (const auto& piece : cleanLook) {
        if (piece) piece->SetActive(!dirty);
    }
    if (isDirtyAnim) isDirtyAnim->SetValue(dirty);
}

void CleaningZone::State_onChangeState(FurnitureState /*prevState*/, FurnitureState currentState) {
    switch (currentState) {
        case FurnitureState::Ready:
            if (creanIndicator) creanIndicator->SetActive(false);
            ShowLook(false);
            if (const engine::Ref<VfxService> vfx = ServiceLocator<VfxService>::Get(); vfx && fx) {
                vfx->PlayLocalVfx(VfxType::StarsPoof, *fx, engine::Vec3{0});
            }
            // Goes out on the session's bus before the owner hears through OnStateChanged below.
            Emit(ClearedZoneEvent(this));
            break;
        case FurnitureState::Dirty:
            if (creanIndicator) {
                // Reset before it is shown, or the ring would appear with the last fill's
                // progress.
                creanIndicator->SetProgress(0);
                creanIndicator->SetActive(true);
            }
            ShowLook(true);
            break;
        // The dirty look and the ring stay until the cleaner is done.
        case FurnitureState::Cleaning:
            break;
    }
    OnStateChanged(*this, currentState);
}

void CleaningZone::Emit(const IEvent& record) {
    // Without a session the event is dropped.
    if (const engine::Ref<ProgressSession> session = ProgressSession::Current()) session->EventBus().Emit(record);
}
