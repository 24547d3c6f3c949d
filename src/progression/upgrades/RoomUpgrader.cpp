/*
 * Takes an area from locked to fully built, one level at a time. Initialize sets the locked look,
 * lets the base class load the level, then settles what the last session left: an unfinished
 * design choice is refunded and a part payment is taken off the price. Purchase applies the first
 * level directly and sends later ones through StartDesignChoice, the popup and OnDesignChosen.
 * Both ways meet in BaseUpgrader::Upgrade, and UpgradeActions then shows the pieces and records
 * the level. The pending flag and the part payment live in stored preferences, keyed by target and
 * hotel.
 */
#include "progression/upgrades/RoomUpgrader.h"

#include <cmath>

#include "characters/camera/CameraController.h"
#include "core/data/GameData.h"
#include "core/events/CoreEvents.h"
#include "core/events/GameEventSystem.h"
#include "core/storage/PreferenceStore.h"
#include "core/ui/UIController.h"
#include "engine/camera/CameraBrain.h"
#include "engine/render/TextureSwap.h"
#include "engine/tween/Tweens.h"
#include "hotel/Hotel.h"
#include "hotel/rooms/Apartment.h"
#include "hotel/zones/LockedZone.h"
#include "platform/SDKManager.h"
#include "platform/ads/RateUsTrigger.h"
#include "progression/missions/DailyMissionController.h"
#include "progression/unlock/UnlockZone.h"
#include "progression/upgrades/HotelLevelReachedCondition.h"
#include "progression/upgrades/UpgradeEvents.h"
#include "progression/upgrades/UpgradeLimiter.h"
#include "ui/popups/SeveralOptionsPopup.h"

namespace {

std::string Lower(std::string_view name) {
    std::string text(name);
    // The cast to unsigned char matters: std::tolower is undefined for a negative char value.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void SetAllActive(const std::vector<engine::Ref<engine::Object>>& objects, bool active) {
    for (const auto& object : objects) {
        if (object) object->SetActive(active);
    }
}

/// Puts `to` where `from` is and turns it the same way.
void CopyPose(engine::Object& to, const engine::Object& from) {
    to.SetPosition(from.Position());
    to.SetRotation(from.Rotation());
}

}  // namespace

// Load.

bool RoomUpgrader::IsFullyUpgraded() const { return currentLevel >= std::ssize(itemsToUnlockByLevel); }

// Copies the base part into a RoomUpgradeData whose own fields keep their defaults, so no saved
// design is found and no part payment is kept.
void RoomUpgrader::Initialize(const BaseUpgradeData& upgradeData) {
    RoomUpgradeData withoutDesigns;
    static_cast<BaseUpgradeData&>(withoutDesigns) = upgradeData;
    Initialize(withoutDesigns);
}

void RoomUpgrader::Initialize(const RoomUpgradeData& upgradeData) {
    // The locked look comes first, and roomData is filled before the base call, because a forced
    // Upgrade made during that call reads savedOptions from it.
    HideAllDesigns();
    ShowUnlockedLook(false);
    MovePad(unlockZoneRoot);
    roomData = upgradeData;
    BaseUpgrader::Initialize(upgradeData);
    // The old key ends at the target's id, while KeyOf adds the hotel's name. A flag under the old
    // key is moved to the new one and the old one deleted, before RefundPending looks for it.
    const std::string oldPendingKey = std::string(kPendingKey) + (data.target ? data.target->Id() : std::string());
    if (PreferenceStore::HasKey(oldPendingKey)) {
        SetPending(PreferenceStore::GetInt(oldPendingKey) == 1);
        PreferenceStore::DeleteKey(oldPendingKey);
    }
    // currentLevel is tested after the base call, so a room that is already open loses the locked
    // look set above.
    if (currentLevel > 0) ShowUnlockedLook(true);
    RefundPending();
    RestorePaidPart();
}

// Without a session or a current hotel this gives the name of HotelId::None, so a key can still be
// built.
std::string RoomUpgrader::HotelName() const {
    const GameData* gameData = session ? &session->Data() : nullptr;
    const HotelId hotel = gameData && gameData->currentHotel ? gameData->currentHotel->Id : HotelId::None;
    return std::string(engine::EnumName(hotel));
}

// For the prefix "RoomPaid_" and a target with the id "r7" the key is "RoomPaid_r7_" followed by
// the hotel's name. Changing this form would orphan the values players have stored.
std::string RoomUpgrader::KeyOf(std::string_view prefix) const {
    return std::string(prefix) + (data.target ? data.target->Id() : std::string()) + "_" + HotelName();
}

bool RoomUpgrader::Pending() const { return PreferenceStore::GetInt(KeyOf(kPendingKey)) == 1; }

void RoomUpgrader::SetPending(bool value) { PreferenceStore::SetInt(KeyOf(kPendingKey), value ? 1 : 0); }

// Both marks must hold: the purchase mark of this session and the stored flag, which
// OnDesignChosen clears before it applies the level.
bool RoomUpgrader::IsUpgradePending() const { return IsPurchasePending() && Pending(); }

// A flag still set at load means that the price was paid and no design was chosen. The level was
// not applied, so NextUpgradeCost still gives the price of that same level.
void RoomUpgrader::RefundPending() {
    if (!Pending()) return;
    if (const Cost* next = NextUpgradeCost()) {
        GameData& gameData = session->Data();
        // The event goes out before the wallet is credited, so it carries the old balance. With a
        // price of 500 and 1200 in the wallet it reports 500 and 1200, and then 500 is added.
        for (const Price& price : next->Price) {
            Emit(CurrencyChangeEvent(std::string(kRestorePlace), price.value,
                                     gameData.wallet->GetValue(Currency::Dollar), Currency::Dollar, 0));
            // Money given back, not earned: it counts for no mission.
            Cost refund;
            refund.Price.push_back(price);
            gameData.wallet->Accrue(refund);
            gameData.Dirty();
        }
    }
    // Cleared even when there is no next cost, and after the payment, so that the next load does
    // not refund the same level again.
    SetPending(false);
}

// Opens the stored amount and takes it off the next level's cost in place. With a price of 1000
// and 300 stored, the pad is set up again asking for 700.
void RoomUpgrader::RestorePaidPart() {
    if (!roomData.keepsPaidPart) return;
    paidPart.emplace(KeyOf(kPaidKey), 0.0f);
    // The pointer stays null without a pad, without costs, at full upgrade or past the end of the
    // cost list. The stored amount is then left as it is.
    Cost* next = activateZone && data.costs && !IsFullyUpgraded() && currentLevel < std::ssize(*data.costs)
                     ? &(*data.costs)[currentLevel]
                     : nullptr;
    if (!next || paidPart->Value() <= 0) return;
    next->Decrease(paidPart->Value());
    activateZone->Initialize(*next, ZoneIconInfo(), ZoneNameParams());
}

// Works out what was paid from what is left: a levelPrice of 1000 with 700 still asked stores 300.
// It stops while a purchase is pending, so that the zero written by Purchase is not replaced.
void RoomUpgrader::OnFrame() {
    if (!paidPart || !activateZone || IsPurchasePending()) return;
    const Cost* next = NextUpgradeCost();
    if (!next || next->Price.empty()) return;
    paidPart->SetValue(std::max(0.0f, levelPrice - next->Price.front().value));
}

// Levels.

void RoomUpgrader::Purchase() {
    // The level is now paid in full. Left in place, the amount would be taken off the price of the
    // following level at the next load.
    if (paidPart) paidPart->SetValue(0);
    if (IsUnlocked()) {
        StartDesignChoice(false, false);
    } else {
        Upgrade(false, false);
    }
}

// Handles the first unlock and forced levels here and turns an unforced level of an unlocked room
// into a design choice. The level is still the old one until the base call at the end.
void RoomUpgrader::Upgrade(bool isImmediate, bool force) {
    // The index is the level before the step: at currentLevel 2 the entry savedOptions[2] is the
    // design of level 3. With no saved entry the variant stays as it was.
    if (force && currentLevel < std::ssize(roomData.savedOptions))
        savedUpgradeVariant = roomData.savedOptions[currentLevel];
    // OnDesignChosen has to call the base method directly, since coming through here would open
    // the popup again.
    if (!force && IsUnlocked()) {
        StartDesignChoice(isImmediate, force);
        return;
    }
    HideAllDesigns();
    // Being forced is not enough to skip the count: a forced unlock that is not immediate is still
    // counted, though it adds nothing to the daily mission below.
    CountRoomUnlock(force && isImmediate);
    if (!force && upgradeEventType == ::UpgradeEventType::Room) {
        if (const auto missions = DailyMissionController::Ins()) {
            missions->CreaseMissionProgress(DailyMissionType::unlockRoom, 1);
        }
    }
    BaseUpgrader::Upgrade(isImmediate, force);
}

void RoomUpgrader::CountRoomUnlock(bool isReplay) {
    // A level replayed at load was counted when it was bought.
    if (upgradeEventType != ::UpgradeEventType::Room || isReplay) return;
    // The total is kept under one key with no target or hotel in it, so it runs across all rooms
    // and hotels. A missing value counts as 0, which makes the first unlock number 1.
    const int total = PreferenceStore::GetInt(std::string(kTotalUnlockRoomsKey), 0) + 1;
    PreferenceStore::SetInt(std::string(kTotalUnlockRoomsKey), total);
    QV::SDKManager::CustomEvents("self_Room", {{"rooms", std::to_string(total)}});
    QV::SDKManager::CustomEvents("self_Upgrade", {{"roomlevel", "0"}});
}

// currentLevel is already the new level here, unlike in Upgrade and in the popup code, which add 1
// to reach it.
void RoomUpgrader::UpgradeActions(bool isImmediate, bool force) {
    if (currentLevel > 0) {
        ShowUnlockedLook(true);
        MovePad(upgradeZoneRoot);
    }
    // The pieces are shown before the early return below, because a replayed level needs its look
    // even though it is not recorded again.
    ShowOption(currentLevel, savedUpgradeVariant, isImmediate || !shouldUseScaleAnimation);
    // A replayed level is stored already; the tutorial's unlock records its own.
    if (force || !session) return;
    // The level that opens the rating prompt is followed by no interstitial.
    const engine::Ref<RateUsTrigger> rating = Get<RateUsTrigger>();
    const bool ratingPrompt = rating && rating->Level() == currentLevel;
    // The last argument and the event's flag are opposites: when the rating prompt belongs to this
    // level, the session gets false and the event gets true.
    session->UpgradeRoom(data.target ? data.target->Id() : std::string(), this, currentLevel, savedUpgradeVariant,
                         !ratingPrompt);
    Emit(ItemUpgradeEvent(this, ratingPrompt, currentLevel));
}

// Applies the remaining levels without going through Upgrade, so no popup opens and no unlock or
// mission is counted. With three entries and a room at level 1, it applies levels 2 and 3, both
// with design 0.
void RoomUpgrader::ForceFullUpgrade() {
    while (!IsFullyUpgraded()) {
        ++currentLevel;
        if (currentLevel > 0) {
            ShowUnlockedLook(true);
            MovePad(upgradeZoneRoot);
        }
        savedUpgradeVariant = 0;
        ShowOption(currentLevel, 0, true);
        // The session is told of each level in turn, with its variant 0, so that the record has an
        // entry for the skipped ones too.
        if (session)
            session->UpgradeRoom(data.target ? data.target->Id() : std::string(), this, currentLevel, 0, false);
        Emit(ItemUpgradeEvent(this, true, currentLevel));
    }
    CheckFullyUpgraded();
}

// The design choice.

void RoomUpgrader::StartDesignChoice(bool isImmediate, bool force) {
    // The purchase mark comes first, because it stops OnFrame and is what OnDesignChosen checks.
    // The stored flag is set before the popup opens, so that closing the game during the choice
    // leads to the refund.
    MarkPurchasePending();
    ToRoomView();
    SetPending(true);
    CreateUpgradePopup([this, isImmediate, force](int option) { OnDesignChosen(option, isImmediate, force); });
}

// Collects the level's designs and rewards into a popup request. Nothing is applied here:
// onComplete does that once an option is reported.
void RoomUpgrader::CreateUpgradePopup(const std::function<void(int)>& onComplete) {
    if (upgradeCamera) {
        upgradeCamera->GetObject().SetActive(true);
        const engine::Ref<CameraController> rig = CameraController::Instance();
        // The room's camera starts from the pose of the follow camera, so the view begins where
        // the player was already looking.
        if (rig && rig->VirtualCamera()) CopyPose(upgradeCamera->GetObject(), rig->VirtualCamera()->GetObject());
    }
    GameData& gameData = session->Data();
    const HotelId hotel = gameData.currentHotel ? gameData.currentHotel->Id : HotelId::None;
    const ::RoomUpgradeData* designs = gameData.roomUpgradeData.Get();
    // The table is asked with the level before the purchase, as in OnDesignChosen. Both calls must
    // use the same level, or the option's index would point into another list.
    const auto* entry = designs ? designs->GetOptionsBylevel(hotel, currentLevel) : nullptr;

    SeveralOptionsPopup::OptionsPopupData request;
    if (entry) {
        request.optionsInfo = entry->options;
        request.moneyMultiplier = entry->moneyMuptiplier;
    }
    // From here the numbers are for the level being bought: at currentLevel 1 the popup shows 2
    // and the star rewards of level 2.
    request.roomNextNumber = currentLevel + 1;
    request.starsReward = gameData.GetStarsForItemUpgrade(::UpgradeEventType::Room, currentLevel + 1);
    request.rwStarsReward = gameData.GetStarsForItemUpgrade(::UpgradeEventType::RoomRw, currentLevel + 1);
    // The popup may outlast this room, so the callbacks check the lifeline before they touch it.
    const engine::Lifeline alive = GetLifeline();
    // A preview only changes what is seen. It neither stores the variant nor raises the level, so
    // the player can go through several designs before choosing.
    request.onPreviewClicked = [this, alive](int option) {
        if (alive.IsAlive()) ShowOption(currentLevel + 1, option, false);
    };
    request.onOptionChosen = [alive, onComplete](int option) {
        if (alive.IsAlive()) onComplete(option);
    };
    request.OnInitialized = [this, alive] {
        if (alive.IsAlive()) PrepareForChoice();
    };
    if (const engine::Ref<UIController> ui = UIController::Instance()) {
        ui->Popups().Show(PopupType::SeveralOptionsPopup, [request](PopupBase& popup) { popup.Initialize(request); });
        return;
    }
    // A hotel built without the interface root takes the first design at once.
    request.OnInitialized();
    // The preview has to follow OnInitialized, which hides all designs and would take it down
    // again.
    request.onPreviewClicked(0);
    request.onOptionChosen(0);
}

// The block and the reservation last until OnDesignChosen lifts them.
void RoomUpgrader::PrepareForChoice() {
    // No guest takes the room, and it gets no dirtier, while the player chooses.
    if (const engine::Ref<Apartment> apartment = data.target.As<Apartment>()) {
        apartment->ForceSetClean();
        apartment->SetReserved();
        apartment->SetBlocked(true);
    }
    // The pieces of the earlier level go as well, which leaves an empty room for the previews.
    HideAllDesigns();
}

void RoomUpgrader::OnDesignChosen(int option, bool isImmediate, bool force) {
    // A report that comes when no purchase is pending is ignored, so it cannot give a level that
    // was not paid for.
    if (!IsPurchasePending()) return;
    if (const engine::Ref<Apartment> apartment = data.target.As<Apartment>()) {
        apartment->SetBlocked(false);
        apartment->SetFree();
    }
    // Cleared before the level is applied: from here the payment has been used, and a refund at
    // the next load would give the money back on top of the level.
    SetPending(false);
    const ::RoomUpgradeData* designs = session->Data().roomUpgradeData.Get();
    const HotelId hotel = session->Data().currentHotel ? session->Data().currentHotel->Id : HotelId::None;
    const auto* entry = designs ? designs->GetOptionsBylevel(hotel, currentLevel) : nullptr;
    // An index outside the option list, or a missing table entry, counts as a plain design and not
    // as a rewarded one.
    const bool rewarded = entry && option >= 0 && option < std::ssize(entry->options) && entry->options[option].isRw;
    // The kind and the variant are set before the base call, because UpgradeActions, LaunchStars
    // and SendAnalytics read them.
    upgradeEventType = rewarded ? ::UpgradeEventType::RoomRw : ::UpgradeEventType::Room;
    savedUpgradeVariant = option;
    BaseUpgrader::Upgrade(isImmediate, force);
    // The view stays on the room for 0.3 seconds more before the cameras change back.
    engine::Tweens::After(*this, kCameraReturnDelay, [this] { ToWorldView(); });
}

// Swaps the world camera for the hotel's room camera. When it returns early, isRoomView stays
// false and ToWorldView leaves both cameras alone.
void RoomUpgrader::ToRoomView() {
    const engine::Ref<Hotel> hotel = InParents<Hotel>();
    if (!hotel) return;
    const engine::Ref<engine::Camera> roomCamera = hotel->RoomUpgradeCamera();
    const engine::Ref<engine::Camera> worldCamera = hotel->WorldCamera();
    // A room camera without a brain of its own could not follow the close-up; the world camera's brain then shows
    // it, blending there and back as the room's camera goes on and off.
    if (!roomCamera || !worldCamera || !roomCamera->Get<engine::CameraBrain>()) return;
    roomCamera->GetObject().SetActive(true);
    // The room camera takes over the world camera's pose, so the change of camera does not make
    // the picture jump.
    CopyPose(roomCamera->GetObject(), worldCamera->GetObject());
    worldCamera->GetObject().SetActive(false);
    isRoomView = true;
}

void RoomUpgrader::ToWorldView() {
    // Switched off before the checks below, because CreateUpgradePopup turns this camera on
    // whether or not the room view was entered.
    if (upgradeCamera) upgradeCamera->GetObject().SetActive(false);
    const engine::Ref<Hotel> hotel = InParents<Hotel>();
    if (!hotel) return;
    const engine::Ref<engine::Camera> roomCamera = hotel->RoomUpgradeCamera();
    const engine::Ref<engine::Camera> worldCamera = hotel->WorldCamera();
    if (!isRoomView || !roomCamera || !worldCamera) return;
    isRoomView = false;
    worldCamera->GetObject().SetActive(true);
    // The pose goes the other way this time: the world camera carries on from where the room
    // camera ended.
    CopyPose(worldCamera->GetObject(), roomCamera->GetObject());
    roomCamera->GetObject().SetActive(false);
}

// Looks.

void RoomUpgrader::HideAllDesigns() {
    // Goes through all levels and not just the current one, since pieces of several levels may be
    // standing.
    for (const UnlockRootsByLevel& level : itemsToUnlockByLevel) {
        for (const UpgradeItemInfo& design : level.upgradeItems) SetAllActive(design.objectsToEnable, false);
    }
}

// The two lists are always set to opposite states, so a call with either value gives a complete
// look.
void RoomUpgrader::ShowUnlockedLook(bool unlocked) {
    SetAllActive(showObjectsOnUnlock, unlocked);
    SetAllActive(hideObjectsOnUnlock, !unlocked);
}

void RoomUpgrader::MovePad(const engine::Ref<engine::Object>& root) {
    // Moves the pad without turning it. Without a root or a pad it stays where it is.
    if (root && activateZone) activateZone->GetObject().SetPosition(root->Position());
}

// Serves previews, bought levels and replays alike. Pieces of other levels are not touched, so
// hiding those is up to the caller.
void RoomUpgrader::ShowOption(int level, int optionNumber, bool isImmediate) {
    const ::RoomUpgradeData* designs = session ? session->Data().roomUpgradeData.Get() : nullptr;
    const float duration = designs ? designs->RoomItemScaleDuration() : kDefaultScaleDuration;
    for (const UnlockRootsByLevel& entry : itemsToUnlockByLevel) {
        // Entries are matched by their level field, not by their place in the list, so a level
        // without an entry shows nothing.
        if (entry.level != level) continue;
        for (int index = 0; index < std::ssize(entry.upgradeItems); ++index) {
            const UpgradeItemInfo& design = entry.upgradeItems[index];
            if (index != optionNumber) {
                for (const auto& object : design.objectsToEnable) {
                    if (!object || !object->IsActiveSelf()) continue;
                    // The growth is finished before the piece is hidden, so that it keeps its full
                    // height. Otherwise the next preview would read a half-grown scale as the
                    // target.
                    engine::Tweens::Complete(*object);
                    object->SetActive(false);
                }
                continue;
            }
            for (const auto& object : design.objectsToEnable) {
                if (!object) continue;
                object->SetActive(true);
                if (isImmediate) continue;
                // Finishing a running growth first gives back the true scale. A piece of scale (1,
                // 2, 1) is then flattened to (1, 0, 1) and grows back to (1, 2, 1).
                engine::Tweens::Complete(*object);
                const engine::Vec3 scale = object->LocalScale();
                object->SetLocalScale({scale.x, 0, scale.z});
                engine::Tween grow = engine::Tweens::Scale(*object, scale, duration);
                if (designs) grow.SetEase(designs->RoomItemScaleCurve());
            }
            for (const RendererMaterialSwitchInfo& change : design.renderersToChange) {
                if (!change.renderer) continue;
                const auto swaps = change.renderer->AllInChildren<engine::TextureSwap>(engine::Search::IncludeInactive);
                // Pictures and swaps are paired by index and the shorter list sets the end: three
                // pictures for two swaps leave the third unused. Inactive children are searched
                // too, so that they do not shift the pairing.
                for (std::size_t slot = 0; slot < change.newMaterials.size() && slot < swaps.size(); ++slot) {
                    swaps[slot]->to = change.newMaterials[slot];
                }
            }
        }
    }
}

// Pad, stars and analytics.

void RoomUpgrader::UpdateUnlockZone() {
    BaseUpgrader::UpdateUnlockZone();
    const Cost* next = NextUpgradeCost();
    // Remembers the first price of the cost as the full amount, which OnFrame compares with what
    // is left. It is 0 when there is nothing to buy.
    levelPrice = next && !next->Price.empty() ? next->Price.front().value : 0;
}

std::vector<std::string> RoomUpgrader::ZoneNameParams() const {
    // A locked room's pad gets no number. At level 1 the pad shows 2.
    if (currentLevel <= 0) return {};
    return {std::to_string(currentLevel + 1)};
}

void RoomUpgrader::LaunchStars(bool isImmediate, bool force) {
    if (isImmediate || force || !session) return;
    // The level has already been raised here, so it is used without the 1 that the popup adds for
    // the same reward.
    const int stars = session->Data().GetStarsForItemUpgrade(upgradeEventType, currentLevel);
    if (stars <= 0) return;
    // The first unlock sends the stars up from the pad, later levels from the room itself.
    const engine::Vec3 from = currentLevel == 1 && activateZone ? activateZone->Position() : Position();
    session->CollectStars(stars, from + engine::Vec3{0, kStarsHeight, 0}, Lower(engine::EnumName(upgradeEventType)),
                          kStarsDelay);
}

void RoomUpgrader::SendAnalytics(bool isForce) {
    if (isForce) return;
    // The price is rounded down to a whole number, so 149.9 is sent as 149. The variant counts
    // from 0 and the design from 1, so variant 0 is sent as design 1.
    AnalyticsItemUpgrade record(currentLevel, static_cast<int>(std::floor(BoughtPrice())),
                                Lower(engine::EnumName(upgradeEventType)));
    record.premium = upgradeEventType == ::UpgradeEventType::RoomRw ? 1 : 0;
    record.design = savedUpgradeVariant + 1;
    Emit(record);
}

void RoomUpgrader::ChangeActiveZoneScaleState(bool isShown, bool isImmediate) {
    BaseUpgrader::ChangeActiveZoneScaleState(isShown, isImmediate);
    if (lockedZone) ShowLockSign(isShown, isImmediate);
}

// The sign is the reverse of the pad: isShown speaks of the pad, so true takes the sign away and
// false brings it up.
void RoomUpgrader::ShowLockSign(bool isShown, bool isImmediate) {
    engine::Object& sign = *lockedZone;
    if (isShown) {
        engine::Tweens::Scale(sign, 0, kLockHideSeconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete([sign = engine::Ref<engine::Object>(sign)] {
                // The sign is held by a reference and tested again, because it may be gone by the
                // time the tween ends.
                if (sign) sign->SetActive(false);
            });
        return;
    }
    // Other kinds of condition have no hotel level to display, so the sign stays as it was for
    // them, and also when the limiter is not waiting.
    const auto* gate = limiter ? dynamic_cast<const HotelLevelReachedCondition*>(limiter->CurrentCondition()) : nullptr;
    if (!gate) return;
    // The gate counts levels from 0 and the sign from 1: a gate at level 4 displays 5.
    const int shownLevel = gate->level + 1;
    sign.SetActive(true);
    if (lockedZoneText) lockedZoneText->SetText(std::to_string(shownLevel));
    if (const engine::Ref<LockedZone> zone = sign.Get<LockedZone>()) zone->SetTargetScore(shownLevel);
    if (isImmediate) {
        // The scale must be set even without an animation, because an earlier hide shrank the sign
        // to 0.
        sign.SetLocalScale(engine::Vec3{1});
        return;
    }
    sign.SetLocalScale(engine::Vec3{0});
    engine::Tweens::Scale(sign, 1, kLockShowSeconds).SetEase(engine::Ease::OutBack);
}
