/*
 * Finishes its start without suspending, leaving only a flag behind.
 */
#include "core/session/HotelStandIn.h"

engine::Task<> HotelStandIn::Initialize(engine::Ref<GameSession> /*session*/) {
    wasInitialized = true;
    co_return;
}
