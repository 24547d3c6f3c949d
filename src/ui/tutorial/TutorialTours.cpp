// The tutorial's cameras and its tours of new places.

#include "characters/camera/CameraController.h"
#include "characters/input/Input2DListener.h"
#include "characters/items/ItemsHoldersInteractionHandler.h"
#include "core/session/GameSession.h"
#include "core/ui/UIController.h"
#include "engine/tween/Tweens.h"
#include "hotel/Hotel.h"
#include "hotel/resting/RestingRoomController.h"
#include "hotel/storage/StorageRoom.h"
#include "hotel/storage/StorageShelf.h"
#include "progression/upgrades/RoomUpgrader.h"
#include "ui/tutorial/Tutorial.h"
#include "ui/tutorial/TutorialEventsListener.h"

namespace {

// A missing layer, or one without a touch listener, is passed over.
void BlockLayer(engine::Object* layer, bool blocked) {
    if (!layer) return;
    if (const engine::Ref<Input2DListener> listener = layer->Get<Input2DListener>()) {
        listener->SetTouchesBlocked(blocked);
    }
}

/// Where the player stands to take from the shelf.
engine::Object& InteractionPoint(StorageShelf& shelf) {
    // A shelf without a handler stands in for its own interaction point, so callers always get an
    // object to aim at.
    const auto handler = shelf.InteractionHandler();
    return handler ? handler->GetObject() : shelf.GetObject();
}

}  // namespace

// Timers go first, so that none of them can take the camera or hold popups again after the release
// below.
void Tutorial::OnDisable() {
    // The camera, the touch layers and the popups outlive the hotel: a tour cut short must not keep them.
    engine::Tweens::Kill(*this);
    if (isFollowing) ToMainCamera();
    if (arePopupsHeld) HoldPopups(false);
    if (isListening && session) session->EventBus().Listener.Remove(this, &Tutorial::Events_Listener);
    isListening = false;
}

// Real time keeps the delay independent of the game's time scale. The target is what lets
// Tweens::Kill(*this) cancel it in OnDisable and EndVipStep.
engine::Tween Tutorial::After(float seconds, std::function<void()> action) {
    return engine::Tweens::After(*this, seconds, std::move(action)).SetRealTime().SetTarget(*this);
}

// Cameras.

void Tutorial::CopyFromMainCamera() {
    // Brings the tutorial's default camera to the hotel camera's pose and framing, so that a
    // following shot starts from what the player sees. If either camera is missing, nothing is
    // changed.
    const engine::Ref<CameraController> rig = CameraController::Instance();
    const engine::Ref<engine::VirtualCamera> main = rig ? rig->VirtualCamera() : nullptr;
    if (!main || !vcamera) return;
    vcamera->GetObject().SetPosition(main->GetObject().Position());
    vcamera->GetObject().SetRotation(main->GetObject().Rotation());
    vcamera->offset = main->offset;
    vcamera->lookAtOffset = main->lookAtOffset;
    vcamera->distance = main->distance;
    vcamera->pitch = main->pitch;
    vcamera->heading = main->heading;
    vcamera->fieldOfView = main->fieldOfView;
}

// The flag picks the camera: true for the default one, false for the straight one. zOffset acts on
// the straight camera only, so a call such as Follow(*pad, true, closeOffset) keeps the copied
// distance.
void Tutorial::Follow(engine::Object& target, bool useDefaultCamera, float zOffset) {
    const engine::Ref<engine::VirtualCamera> camera = useDefaultCamera ? vcamera : straightCamera;
    if (!camera) return;
    camera->Track(target);
    // the default camera keeps the distance it took from the hotel's
    if (!useDefaultCamera) camera->distance = zOffset;
    camera->GetObject().SetActive(true);
    // OnDisable and EndVipStep read this flag to learn whether there is a camera to give back. It
    // is set only once a camera has really been switched on.
    isFollowing = true;
    BlockTouches(true);
}

// Switches both cameras off, so callers need not know which one Follow chose, and lifts the touch
// block that Follow set.
void Tutorial::ToMainCamera() {
    if (vcamera) vcamera->GetObject().SetActive(false);
    if (straightCamera) straightCamera->GetObject().SetActive(false);
    isFollowing = false;
    BlockTouches(false);
}

void Tutorial::BlockTouches(bool blocked) {
    const engine::Ref<UIController> ui = UIController::Instance();
    if (!ui) return;
    BlockLayer(ui->InputManager(), blocked);
    BlockLayer(ui->InputManagerFree(), blocked);
}

// The flag records that the tutorial is holding popups, so that OnDisable and EndVipStep release
// only a hold of its own.
void Tutorial::HoldPopups(bool held) {
    arePopupsHeld = held;
    if (const engine::Ref<UIController> ui = UIController::Instance()) ui->Popups().SetPopupCreationAllowed(!held);
}

// Tours.

void Tutorial::StorageTour(const BaseUpgrader& unlocked, TransferableItemType shelfType) {
    // The tour shows the unlocked place, then the storage, then opens the storage with an arrow at
    // the shelf, and last returns to the hotel camera. If the storage has no centre point, the
    // second stop stays on the hotel camera and the timing is unchanged.
    Follow(unlocked.GetObject(), false, distantOffset);
    engine::Tweens::NewSequence()
        .AppendInterval(kTourFirstStop)
        .AppendCallback([this] {
            ToMainCamera();
            if (storage && storage->CenterPoint()) Follow(*storage->CenterPoint(), false, distantOffset);
        })
        .AppendInterval(kTourSecondStop)
        .AppendCallback([this, shelfType] {
            OpenStorage();
            // The arrow outlives the tour; OnVenueRecord hides it when an item transfer ends the
            // step that follows.
            if (const engine::Ref<StorageShelf> shelf = FirstShelf(shelfType)) ShowArrowOver(InteractionPoint(*shelf));
        })
        .AppendInterval(kTourLastStop)
        .AppendCallback([this] { ToMainCamera(); })
        .SetTarget(*this);
}

void Tutorial::PoolTour(const BaseUpgrader& unlocked) {
    // a sunbed's pad stands inside the pool it belongs to
    const engine::Ref<RestingRoomController> pool = unlocked.GetObject().InParents<RestingRoomController>();
    // Without a pool or a rack the first stop has no shot of its own, but the sequence still runs
    // on to the shelf.
    const engine::Ref<engine::Object> rack = pool ? pool->ShelfTransform() : nullptr;
    if (rack) Follow(*rack, false, distantOffset);
    engine::Tweens::NewSequence()
        .AppendInterval(kTourFirstStop)
        .AppendCallback([this] {
            ToMainCamera();
            if (const engine::Ref<StorageShelf> shelf = FirstShelf(TransferableItemType::Towel))
                Follow(InteractionPoint(*shelf), false, distantOffset);
        })
        .AppendInterval(kTourSecondStop)
        .AppendCallback([this] {
            // The shelf is looked up afresh at each stop. If there is none, only this stop is
            // skipped, and the last callback still returns the camera.
            const engine::Ref<StorageShelf> shelf = FirstShelf(TransferableItemType::Towel);
            if (!shelf) return;
            GrowShelf(shelf->GetObject(), false);
            ShowArrowOver(InteractionPoint(*shelf));
        })
        .AppendInterval(kTourLastStop)
        .AppendCallback([this] { ToMainCamera(); })
        .SetTarget(*this);
}

// Flattens the shelf to zero height and switches it off, keeping its width and depth. GrowShelf
// undoes both.
void Tutorial::HideTowelShelf() {
    const engine::Ref<StorageShelf> shelf = FirstShelf(TransferableItemType::Towel);
    if (!shelf) return;
    engine::Object& object = shelf->GetObject();
    const engine::Vec3 scale = object.LocalScale();
    object.SetLocalScale({scale.x, 0, scale.z});
    object.SetActive(false);
}

// Full height is taken to be 1, whatever the shelf had before: a scale of {2, 0, 2} becomes {2, 1,
// 2}. The object is switched on first, so that the growth can be seen.
void Tutorial::GrowShelf(engine::Object& shelf, bool isImmediate) {
    shelf.SetActive(true);
    if (isImmediate) {
        const engine::Vec3 scale = shelf.LocalScale();
        shelf.SetLocalScale({scale.x, 1, scale.z});
        return;
    }
    engine::Tweens::Scale(shelf, engine::Axis::Y, 1, kShelfGrowSeconds);
}

void Tutorial::Hotel_OnInitialized() {
    // Unsubscribes before anything else, so the tour cannot be started twice by this event.
    if (session && session->Hotel()) session->Hotel()->OnInitialized.Remove(this, &Tutorial::Hotel_OnInitialized);
    if (!IsHotelShow()) return;
    NewHotelTour();
    NextStep();
}

void Tutorial::NewHotelTour() {
    if (eventsListener) eventsListener->TrackNewHotel();
    // A room that is open already keeps its pad: only the tour's own unlock may hide it.
    const bool roomLocked = firstUnlockRoom && !firstUnlockRoom->IsUnlocked();
    if (roomLocked) firstUnlockRoom->ChangeActiveZoneScaleState(false, true);
    // The copy must precede Follow, which uses the default camera here and leaves its distance
    // alone.
    CopyFromMainCamera();
    if (hotelEntrancePoint) Follow(*hotelEntrancePoint, true, distantOffset);
    engine::Tweens::NewSequence()
        .AppendInterval(kEntranceStop)
        .AppendCallback([this] {
            ToMainCamera();
            if (firstUnlockRoom) Follow(firstUnlockRoom->GetObject(), true, distantOffset);
        })
        .AppendInterval(kTourSecondStop)
        .AppendCallback([this] { UnlockFirstRoom(false); })
        .AppendInterval(kTourLastStop)
        .AppendCallback([this] { ToMainCamera(); })
        .SetTarget(*this);
}
