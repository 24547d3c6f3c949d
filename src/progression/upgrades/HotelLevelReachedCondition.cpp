/*
 * Compares the session's hotel level with the wanted one, and tests again at each
 * UpgradeHotelEvent on the session's bus between Initialize and Deinitialize.
 */
#include "progression/upgrades/HotelLevelReachedCondition.h"

#include "core/data/GameData.h"
#include "core/events/GameEventSystem.h"
#include "progression/upgrades/UpgradeEvents.h"

// Without a session, as before Initialize, the answer is false.
bool HotelLevelReachedCondition::IsTrue() { return session && session->Data().HotelLevel() >= level; }

void HotelLevelReachedCondition::Initialize() {
    session = ProgressSession::Current();
    if (session) session->EventBus().Listener.Add(this, &HotelLevelReachedCondition::OnEvent);
}

void HotelLevelReachedCondition::Deinitialize() {
    if (session) session->EventBus().Listener.Remove(this, &HotelLevelReachedCondition::OnEvent);
}

void HotelLevelReachedCondition::OnEvent(const IEvent& record) {
    if (record.As<UpgradeHotelEvent>() && IsTrue()) OnConditionFullfiled();
}
