/*
 * Registers the behaviours of guests, player, cleaner, money and carried items with the registry
 * it is given. AddAllTypes calls it before the first scene begins loading. A new behaviour of this
 * kind needs its header above and a place in one of the Add lists.
 */
#include "app/types/Types.h"
#include "characters/animation/IsItemOnScreenChecker.h"
#include "characters/animation/PlayerAnimator.h"
#include "characters/camera/CameraController.h"
#include "characters/guests/Customer.h"
#include "characters/guests/CustomerAnimator.h"
#include "characters/guests/CustomersController.h"
#include "characters/input/Input2DListener.h"
#include "characters/items/CharacterCarryHandler.h"
#include "characters/items/CharacterItemsHolder.h"
#include "characters/items/ItemToCarry.h"
#include "characters/items/ItemsHoldersInteractionHandler.h"
#include "characters/items/PileAnimationHandler.h"
#include "characters/items/TargetAmountHolder.h"
#include "characters/items/TransferAnimationHandler.h"
#include "characters/money/Money.h"
#include "characters/money/MoneyCollector.h"
#include "characters/money/MoneyGiver.h"
#include "characters/money/StackOfMoney.h"
#include "characters/movement/AIMovement.h"
#include "characters/player/PlayerCarryingOnTransportHandler.h"
#include "characters/player/PlayerCharacter.h"
#include "characters/player/PlayerMovement.h"
#include "characters/player/PlayerSkin.h"
#include "characters/staff/Cleaner.h"
#include "characters/staff/CleanerAnimator.h"
#include "characters/staff/WorkerSkinHandler.h"
#include "engine/assets/TypeRegistry.h"

void AddCharacterTypes(engine::TypeRegistry& types) {
    types.Add<Input2DListener, CameraController>();
    // BaseMovementAnimator adds an IsItemOnScreenChecker to its own object while it is enabled
    // with disableOffScreen set, so the checker is made by code too.
    types.Add<BaseMovementAnimator, PlayerAnimator, IsItemOnScreenChecker>();
    // ItemsHolderBase, and PileSetupHelper below, have no header of their own name here; they come
    // in through the others.
    types.Add<ItemToCarry, ItemsHolderBase, ItemsHoldersInteractionHandler, TransferAnimationHandler>();
    types.Add<CharacterItemsHolder, CharacterCarryHandler, TargetAmountHolder, PileAnimationHandler, PileSetupHelper>();
    types.Add<Customer, CustomerAnimator, CustomersController>();
    types.Add<Money, MoneyCollector, MoneyGiver, StackOfMoney>();
    types.Add<PlayerCharacter, PlayerMovement, PlayerSkin, PlayerCarryingOnTransportHandler>();
    // The offers' types include this header as well, but the registration is here.
    types.Add<AIMovement>();
    // Waiter, Supplier, PoolCleaner and Parker are registered by AddVenueTypes instead.
    types.Add<Cleaner, CleanerAnimator, WorkerSkinHandler>();
}
