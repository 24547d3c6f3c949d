#pragma once

#include <map>
#include <string>
#include <vector>

#include "characters/guests/GuestSeams.h"
#include "core/money/Currency.h"
#include "core/save/HotelId.h"
#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/navigation/NavSurface.h"
#include "hotel/parts/ICustomersController.h"
#include "hotel/parts/ICustomizator.h"
#include "hotel/parts/IHotelPart.h"
#include "hotel/parts/IPlayerCharacter.h"
#include "hotel/parts/IRestingVenue.h"
#include "hotel/parts/IRooms.h"
#include "hotel/parts/ITutorial.h"
#include "hotel/parts/IUpgrader.h"

class BaseObject;
class CameraController;
class IBill;
class IEvent;
class IHotelSession;
class IMoneyPile;
class Price;
class Reception;
enum class MoneySourceTarget;

/// The root of a hotel scene. It builds the hotel in one fixed order for the session, keeps the walkable surface in
/// step with what gets unlocked, and is the only way money enters the world as bills. Guests find the entrance and
/// the venues through it.
class Hotel : public engine::Behaviour, public ICustomersHotel {
public:
    /// Once, as the last step of Initialize; handlers added later are never called.
    engine::Event<> OnInitialized;

    void OnDisable() override;

    /// Builds the hotel. A failed load or step ends it with that error, and OnInitialized is not raised.
    engine::Task<> Initialize(engine::Ref<IHotelSession> gameSession);
    engine::Task<> UpdateNavMesh();

    /// Lays the amount on the pile in bills of at most the balance's moneyCountInStack. Without `necessaryVisual`,
    /// what finds the pile full goes into its hidden value at once.
    void StackMoney(IMoneyPile& stack, engine::Vec3 startPosition, const Price& price, bool necessaryVisual);
    /// Throws `itemsCount` bills that together carry the rounded amount.
    void DropFixedMoney(const Price& price, engine::Vec3 position, MoneySourceTarget source, int itemsCount,
                        float collectDelay, float force);
    /// Throws one bill worth exactly the price.
    void DropMoneyTips(const Price& price, engine::Vec3 position, MoneySourceTarget source, float collectDelay,
                       float force);

    /// Every upgrader at its last level; for the debug panel.
    void UnlockAll();
    /// Opens the first stand of `stends` with that id; nothing when there is none.
    void UnlockStend(const std::string& stendId);
    /// The upgraders with these ids, in registration order.
    engine::OrderedMap<std::string, engine::Ref<IUpgrader>> GetUpgradesById(const std::vector<std::string>& ids) const;

    HotelId Id() const { return id; }
    engine::Object* MainEntranceObject() const { return mainEntrance.Get(); }
    engine::Object* TutorialEntranceObject() const { return tutorialEntrance.Get(); }

    engine::Ref<CameraController> CameraRig() const override { return cameraRig; }
    engine::Event<>& Initialized() override { return OnInitialized; }
    /// The main entrance's position; the hotel's own without one.
    engine::Vec3 MainEntrance() const override;
    ICustomerRestaurant* Restaurant() const override;
    ICustomerRestingRoom* Pool() const override;
    ICustomerRestingRoom* Firezone() const override;
    engine::Ref<engine::Camera> WorldCamera() const { return worldCamera; }
    engine::Ref<engine::Camera> RoomUpgradeCamera() const { return roomUpgradeCamera; }
    engine::Ref<ITutorial> Tutorial() const { return tutorial; }
    engine::Ref<Reception> GetReception() const { return reseption; }
    engine::Ref<ICustomersController> CustomersController() const { return customersController; }
    engine::Ref<IRooms> Rooms() const { return rooms; }
    /// The cleaning dispatcher; may be empty.
    engine::Ref<IHotelPart> CleaningManager() const { return cleanerManager; }
    engine::Ref<ICustomizator> GetCustomizator() const { return customizator; }
    engine::Ref<IPlayerCharacter> PlayerCharacter() const { return playerCharacter; }
    engine::Ref<engine::Object> PlayerObject() const { return playerObject; }
    const engine::OrderedMap<std::string, engine::Ref<IUpgrader>>& UpgradesById() const { return upgradesById; }
    bool WasInitialized() const { return wasInitialized; }
    /// Stands that UnlockStend can open; the hotel adds none itself.
    std::vector<engine::Ref<BaseObject>>& Stends() { return stends; }

private:
    static constexpr std::string_view kPlayerAddress = "PlayerCharacter";
    /// What the player's object is called in the hotel.
    static constexpr std::string_view kPlayerName = "Player";
    /// Only dollars have a bill.
    static constexpr Currency kPreloadedCurrency = Currency::Dollar;
    static constexpr float kMaxBillValue = 2147483647.0f;

    void RegisterUpgraders();
    engine::Task<> LoadBills();
    void CreatePlayer(const engine::Template& player);
    void Events_Listener(const IEvent& record);
    engine::Task<> RebuildAfterUnlock();
    /// A new bill of that currency at the position, under the hotel; null without a template.
    IBill* MakeBill(Currency currency, engine::Vec3 position);

    HotelId id = HotelId::None;
    engine::Ref<engine::Object> spawnPlayerPosition;
    engine::Ref<Reception> reseption;
    std::vector<engine::Ref<IHotelPart>> storages;
    engine::Ref<IHotelPart> parking;
    engine::Ref<IHotelPart> bar;
    engine::Ref<IHotelPart> elevator;
    engine::Ref<IHotelPart> restaurant;
    engine::Ref<IRestingVenue> pool;
    engine::Ref<IRestingVenue> firezone;
    engine::Ref<ICustomersController> customersController;
    engine::Ref<engine::Object> mainEntrance;
    engine::Ref<engine::Object> tutorialEntrance;
    engine::Ref<IHotelPart> cleanerManager;
    engine::Ref<IHotelPart> supplyManager;
    engine::Ref<engine::Camera> worldCamera;
    engine::Ref<engine::Camera> roomUpgradeCamera;
    engine::Ref<IHotelPart> visualUnlockHandler;
    engine::Ref<IHotelPart> offersController;
    engine::Ref<IHotelPart> inAppsShowController;
    engine::Ref<ICustomizator> customizator;
    engine::Ref<engine::NavSurface> navMesh;
    engine::Ref<ITutorial> tutorial;

    engine::OrderedMap<std::string, engine::Ref<IUpgrader>> upgradesById;
    engine::Ref<IHotelPart> tutorialEvents;
    engine::Ref<IRooms> rooms;
    std::vector<engine::Ref<BaseObject>> stends;
    engine::Ref<IPlayerCharacter> playerCharacter;
    engine::Ref<engine::Object> playerObject;
    engine::Ref<CameraController> cameraRig;
    engine::Ref<IHotelSession> gameSession;
    std::map<Currency, engine::Template> moneyPrefab;
    bool wasInitialized = false;
    bool isListening = false;

    DESIGNER_FIELDS(id, spawnPlayerPosition, reseption, storages, parking, bar, elevator, restaurant, pool, firezone,
                    customersController, mainEntrance, tutorialEntrance, cleanerManager, supplyManager, worldCamera,
                    roomUpgradeCamera, visualUnlockHandler, offersController, inAppsShowController, customizator,
                    navMesh, tutorial)
};
