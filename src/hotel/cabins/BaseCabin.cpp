/*
 * Runs one cabin as a state machine. Initialize stores the settings and the start state, which is
 * applied when the hotel reports that it is built. Callers reserve the cabin and make it Busy;
 * OnFrame ends the use, and the holder's item count ends a shortage. Each change goes through
 * StateInfo_OnChangeState, which updates the count of uses and the request, tells listeners, and
 * then reports to the session's event bus.
 */
#include "hotel/cabins/BaseCabin.h"

#include "characters/items/ItemsHoldersInteractionHandler.h"
#include "characters/items/TargetAmountHolder.h"
#include "core/events/GameEventSystem.h"
#include "core/scene/FollowDirection.h"
#include "engine/camera/Camera.h"
#include "engine/tween/Tweens.h"
#include "hotel/Hotel.h"
#include "hotel/parts/IHotelSession.h"
#include "hotel/supply/OnSupplyItemStateChanged.h"
#include "hotel/zones/ZoneStateEvent.h"

namespace {
/// A cabin asks for one item at a time.
constexpr int kItemsPerRequest = 1;
}  // namespace

void BaseCabin::OnEnable() {
    // The flag keeps a second enable from subscribing twice, and tells OnDisable whether there is
    // a handler to remove.
    if (!resourceHolder || isListeningHolder) return;
    resourceHolder->OnItemsCountUpdated.Add(this, &BaseCabin::ResourceHolder_OnItemsCountUpdated);
    isListeningHolder = true;
}

void BaseCabin::OnDisable() {
    if (isListeningHolder && resourceHolder) {
        resourceHolder->OnItemsCountUpdated.Remove(this, &BaseCabin::ResourceHolder_OnItemsCountUpdated);
    }
    isListeningHolder = false;
}

void BaseCabin::OnFrame() {
    if (CurrentState() != State::Busy) return;
    currentBusyTime -= engine::Time::Delta();
    if (currentBusyTime > 0) return;
    // Rewound here, so that the next guest starts with the full time.
    currentBusyTime = busyTime;
    // The use was already counted when the cabin became Busy. With 3 uses per item the count goes
    // 2, 1, 0, and the end of the third use asks for a new item. The test is for exactly 0, so the
    // count has to start at 1 or more.
    SetState(customersTillResourceEndLeft == 0 ? State::OutOfResource : State::Empty);
}

void BaseCabin::Initialize(engine::Ref<IHotelSession> gameSession, float useTime, int customersToEndResource,
                           engine::Ref<engine::Camera> gameCamera, State startState, TransferableItemType itemType) {
    session = gameSession;
    busyTime = currentBusyTime = useTime;
    customersToResource = customersTillResourceEndLeft = customersToEndResource;
    if (resourceHolder) {
        resourceHolder->SetPrefferedItemType(itemType);
        resourceHolder->Initialize(session.As<IItemsSession>());
        if (const auto handler = resourceHolder->InteractionHandler()) handler->GetObject().SetActive(false);
    }
    if (indicatorRoot && gameCamera) FollowExtends::AddFollowing(*indicatorRoot, gameCamera->GetObject(), false);
    // Set directly and before the handler is added, so this reset counts no use and sends no
    // report.
    stateInfo.currentState = State::None;
    stateInfo.OnChangeState.Add(this, &BaseCabin::StateInfo_OnChangeState);
    // OnInitialized reaches only handlers added before it is raised, so this has to run while the
    // hotel is still building; otherwise the start state is not applied.
    predefinedState = startState;
    if (const engine::Ref<Hotel> hotel = InParents<Hotel>())
        hotel->OnInitialized.Add(this, &BaseCabin::Hotel_OnInitialized);
}

void BaseCabin::Deinitialize() { stateInfo.OnChangeState.Remove(this, &BaseCabin::StateInfo_OnChangeState); }

void BaseCabin::Hotel_OnInitialized() { SetState(predefinedState); }

void BaseCabin::ResourceHolder_OnItemsCountUpdated(int count) {
    // Items that arrive in another state change nothing, so a delivery cannot cut short a guest's
    // use or a reservation.
    if (count > 0 && CurrentState() == State::OutOfResource) SetState(State::Empty);
}

void BaseCabin::StateInfo_OnChangeState(State previousState, State newState) {
    switch (newState) {
        case State::Busy:
            --customersTillResourceEndLeft;
            break;
        case State::Empty:
            // Only a delivery refills the count. Coming from Busy the cabin is still on the same
            // item, and the remaining uses must stand.
            if (previousState == State::OutOfResource) customersTillResourceEndLeft = customersToResource;
            ShowRequest(false);
            break;
        case State::OutOfResource:
            ShowRequest(true);
            if (indicatorRoot) {
                indicatorRoot->SetLocalScale(engine::Vec3{0});
                engine::Tweens::Scale(*indicatorRoot, 1, kIndicatorShowSeconds)
                    .SetEase(engine::Ease::OutBack)
                    .BindTo(*indicatorRoot);
            }
            if (resourceHolder) {
                resourceHolder->ClearItems();
                if (const auto handler = resourceHolder->InteractionHandler()) handler->GetObject().SetActive(true);
            }
            break;
        default:
            break;
    }
    // A listener may move the cabin on to another state during this call. Report therefore works
    // from the states passed in, not from the current one.
    OnStateChanged(*this, newState);
    Report(previousState, newState);
}

void BaseCabin::ShowRequest(bool shown) {
    if (resourceTarget) resourceTarget->SetActive(shown);
    if (indicatorRoot) indicatorRoot->SetActive(shown);
}

void BaseCabin::Report(State previousState, State newState) {
    if (!session || (newState != State::OutOfResource && newState != State::Empty)) return;
    GameEventSystem& bus = session->EventBus();
    const bool byPlayer = resourceHolder && resourceHolder->LastHolderType() == ItemsHolderType::Player;
    const engine::Ref<ItemsHolderBase> holder = resourceHolder;
    using Supply = OnSupplyItemStateChanged::SupplyItemState;
    if (newState == State::OutOfResource) {
        bus.Emit(ZoneStateEvent(true, true, byPlayer, type));
        bus.Emit(OnSupplyItemStateChanged(Supply::Empty, holder, kItemsPerRequest));
        return;
    }
    // The zone alert is lifted only when a shortage ends, whereas the Full supply event goes out
    // each time the cabin becomes Empty, after an ordinary use too.
    if (previousState == State::OutOfResource) bus.Emit(ZoneStateEvent(true, false, byPlayer, type));
    bus.Emit(OnSupplyItemStateChanged(Supply::Full, holder, kItemsPerRequest));
}
