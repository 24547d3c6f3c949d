/*
 * Hangs the carried stack on the skin's point for the current ride. The stack's root has to be
 * given through SetBoxesPoint first, or SetTransport does nothing.
 */
#include "characters/player/PlayerCarryingOnTransportHandler.h"

void PlayerCarryingOnTransportHandler::SetTransport(TransportType type) {
    engine::Ref<engine::Object> point = GetPointForItems(type);
    if (!point) point = GetPointForItems(TransportType::None);
    if (!boxesPoint || !point) return;
    boxesPoint->SetParent(point.Get(), engine::Object::Keep::Local);
    // Clears the offset kept from the old parent, so that the stack sits exactly on the point.
    boxesPoint->ResetLocal();
}

engine::Ref<engine::Object> PlayerCarryingOnTransportHandler::FirstOf(const std::vector<PointByTransportType>& list,
                                                                      TransportType type) {
    // With duplicate types, the first entry in the list wins.
    const auto entry = std::ranges::find(list, type, &PointByTransportType::type);
    return entry == list.end() ? engine::Ref<engine::Object>{} : entry->point;
}
