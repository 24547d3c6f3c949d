/*
 * Keeps the one shared reference to the current money session, created on first use, replaced by
 * the setter and returned by value.
 */
#include "characters/money/IMoneySession.h"

#include "engine/base/Static.h"

namespace {

engine::Ref<IMoneySession>& CurrentSlot() {
    static engine::Static<engine::Ref<IMoneySession>> slot;
    return *slot;
}

}  // namespace

engine::Ref<IMoneySession> IMoneySession::Current() { return CurrentSlot(); }

void IMoneySession::SetCurrent(engine::Ref<IMoneySession> session) { CurrentSlot() = session; }
