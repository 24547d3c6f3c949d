/*
 * Ties a hotel scene to the game data while the scene runs. Initialize takes the places of
 * registered service and money session, hands the bus to the UI, raises a level left pending, then
 * waits for the hotel to build before the offline reward and the HUD come up. CollectMoney and
 * WithdrawMoney change the wallet and mark the data dirty, and the reception's reports become
 * events on the one bus. Deinitialize settles what is owed and gives up the two places; OnDestroy
 * does the latter again for a session that skipped it.
 */
#include "core/session/GameSession.h"

#include "characters/guests/Customer.h"
#include "characters/guests/ServeCustomerCompleteEvent.h"
#include "characters/input/Input2DListener.h"
#include "characters/player/PlayerSettingsUpdatedEvent.h"
#include "core/data/GameData.h"
#include "core/debug/CheatPanel.h"
#include "core/debug/Debug.h"
#include "core/effects/VfxService.h"
#include "core/money/Cost.h"
#include "core/money/Price.h"
#include "core/save/HotelId.h"
#include "core/services/ServiceLocator.h"
#include "core/session/SessionSeams.h"
#include "core/ui/UIController.h"
#include "core/ui/UiSeams.h"
#include "engine/camera/Camera.h"
#include "hotel/parts/IApartment.h"
#include "hotel/rooms/Apartment.h"
#include "hotel/rooms/RoomEvents.h"
#include "hotel/zones/ZoneStateEvent.h"
#include "platform/SDKManager.h"
#include "progression/offline/OfflineRewardController.h"
#include "sdk/LQManager.h"

namespace {

// One flag serves every session, since StartGame is static; Initialize clears it so that each
// hotel scene waits for its own first drag.
bool& StartGameFlag() {
    static engine::Static<bool> flag;
    return *flag;
}

}  // namespace

bool GameSession::StartGame() { return StartGameFlag(); }

void GameSession::OnEnable() {
    LumKitInternal::LQManager::Instance().SecondVideoRewardInvoke.Add(this, &GameSession::SecondVideoReward);
}

void GameSession::OnDisable() {
    // Raises a level that still waits for its delay. Should the delayed call come later,
    // RunLevelUp finds nothing pending and returns.
    CompletePendingHotelLevel();
    LumKitInternal::LQManager::Instance().SecondVideoRewardInvoke.Remove(this, &GameSession::SecondVideoReward);
}

void GameSession::OnDestroy() { Unregister(); }

engine::Task<> GameSession::Initialize(GameData* data) {
    if (!data) throw std::invalid_argument("The session starts with the game data");
    if (isInitialized) co_return;
    StartGameFlag() = false;
    // Throws while another GameSession holds the slot, so the session of the scene before must
    // have unregistered by now.
    ServiceLocator<GameSession>::Register(this);
    isInitialized = true;
    gameData = data;
    UiSeams::SessionStarted() = [] { return StartGameFlag(); };
    // The handle is tested at each call, so a caller that outlives the session gets null instead
    // of a dangling bus.
    UiSeams::SessionEvents() = [session = engine::Ref<GameSession>(this)]() -> GameEventSystem* {
        return session ? &session->events : nullptr;
    };
    VfxService::BindSession(engine::Ref<IGameSession>(this));
    IMoneySession::SetCurrent(engine::Ref<IMoneySession>(this));
    // Needs gameData, set above, and comes before the hotel's Initialize so that the hotel builds
    // itself with the level already raised.
    CompletePendingHotelLevel();
    if (QV::SDKManager::PcgMode() == QV::PackageMode::cheat) CheatPanel::SetSession(engine::Ref<GameSession>(this));
    // The player's skin and the chosen ride follow the settings through the bus.
    data->OnPlayerSettingsUpdated.Add(
        this, [this](TransportType ride, PlayerSkinType skin) { events.Emit(PlayerSettingsUpdatedEvent(ride, skin)); });

    hotel = engine::Scenes::Find<::Hotel>();
    if (!hotel) throw std::runtime_error("The hotel scene has no hotel root");
    if (const auto ui = UIController::Instance(); ui && ui->InputManager()) {
        if (const auto touch = ui->InputManager()->Get<Input2DListener>()) {
            touch->onBeginTouchMove.Add(this, &GameSession::OnBeginTouch);
        }
    }
    co_await hotel->Initialize(engine::Ref<IHotelSession>(this));
    OfflineRewardController::Create(*gameData, engine::Ref<IGameSession>(this));
    ShowHud();
}

void GameSession::Deinitialize() {
    // Rewards are paid before a pending level is raised, because PayLevelReward announces the
    // current HotelLevel; the other way round it would name a level too high.
    PayUnansweredLevelRewards();
    CompletePendingHotelLevel();
    Unregister();
}

// Can run twice, from Deinitialize and then from OnDestroy. The service slot and the money session
// are given up only if they still hold this session, so a successor that has taken them keeps
// them.
void GameSession::Unregister() {
    ServiceLocator<GameSession>::Unregister(this);
    if (gameData) gameData->OnPlayerSettingsUpdated.RemoveAll(this);
    if (IMoneySession::Current().Get() == this) IMoneySession::SetCurrent(nullptr);
    if (const auto ui = UIController::Instance(); ui && ui->InputManager()) {
        if (const auto touch = ui->InputManager()->Get<Input2DListener>()) touch->onBeginTouchMove.RemoveAll(this);
    }
}

GameData& GameSession::Data() const {
    if (!gameData) throw std::logic_error("The session has no game data before Initialize");
    return *gameData;
}

// Answers null before Initialize, where Data would throw.
const RemoteData* GameSession::CurrentRemoteData() const { return gameData ? gameData->currentRemoteData : nullptr; }

const ItemsTransferData& GameSession::ItemsTransfer() const { return *Data().itemsTransferData; }

Wallet& GameSession::SessionWallet() { return *Data().wallet; }

void GameSession::ZoneState(bool isAlertActive, bool player) {
    events.Emit(ZoneStateEvent(false, isAlertActive, player, UpgradeEventType::Reception));
}

void GameSession::ServeCustomerComplete(ConciergeId desk, engine::Ref<ICustomer> customer, engine::Ref<IApartment> room,
                                        bool wasServedByPlayer, bool hasEmptyRooms) {
    // The cast crosses from one interface to another; a room that is no ICustomerRoom travels in
    // the event as null.
    events.Emit(ServeCustomerCompleteEvent(desk, customer.As<Customer>(), dynamic_cast<ICustomerRoom*>(room.Get()),
                                           wasServedByPlayer, hasEmptyRooms));
}

void GameSession::CustomerLeaveRoom(engine::Ref<ICustomer> customer, engine::Ref<IApartment> room) {
    events.Emit(CustomerLeaveRoomEvent(customer, room.As<Apartment>()));
}

void GameSession::CollectMoney(const Price& price) {
    GameData& data = Data();
    data.wallet->Accrue(price);
    data.Dirty();
}

void GameSession::WithdrawMoney(const Cost& cost) {
    GameData& data = Data();
    data.wallet->Withdraw(cost);
    data.Dirty();
}

std::string GameSession::HotelIdEventSign() const {
    if (!gameData || !gameData->CurrentHotelId) return {};
    switch (HotelIdExtends::FromString(HotelId::None, gameData->CurrentHotelId->Value())) {
        case HotelId::Hotel_1:
            return "A";
        case HotelId::Hotel_2:
            return "B";
        case HotelId::Hotel_3:
            return "C";
        default:
            return {};
    }
}

engine::Object* GameSession::HotelObject() const { return hotel ? &hotel->GetObject() : nullptr; }

engine::Camera* GameSession::HotelCamera() const {
    if (!hotel) return nullptr;
    // The hotel's world camera comes first, and a camera among its children is the fallback.
    if (const engine::Ref<engine::Camera> world = hotel->WorldCamera()) return world.Get();
    return hotel->InChildren<engine::Camera>().Get();
}

void GameSession::OnBeginTouch(const Touch2DEvent& /*touch*/) {
    // The first drag starts the game and hides the mini video without asking whether it shows;
    // later drags hide it only while it is up.
    if (!StartGameFlag()) {
        StartGameFlag() = true;
        QV::SDKManager::HideMiniVideo();
    } else if (QV::SDKManager::IsMiniVideoShowing()) {
        QV::SDKManager::HideMiniVideo();
    }
}

int GameSession::SecondVideoRewardFor(float offerReward) {
    // The named float keeps the product in single precision. An offer of 7 gives 8.4 and pays 9.
    // An offer of 5 gives exactly 6 and pays 6, where a double product with the same factor would
    // land just above 6 and pay 7.
    const float product = offerReward * kSecondVideoFactor;
    return static_cast<int>(std::ceil(product));
}

void GameSession::SecondVideoReward() {
    if (!gameData) {
        Debug::LogError("A second video reward came before the session started", this);
        return;
    }
    // Without a source for the level, the offer is looked up at level 0.
    const int level = SessionSeams::AnalyticsLevel() ? SessionSeams::AnalyticsLevel()() : 0;
    const int reward = SecondVideoRewardFor(gameData->ingameOfferData.GetCurrentOfferReward(level).value);
    gameData->wallet->Accrue(Price(Currency::Dollar, static_cast<float>(reward)));
    QV::SDKManager::ShowTips(fmt::format(fmt::runtime(kSecondVideoToast), reward));
}
