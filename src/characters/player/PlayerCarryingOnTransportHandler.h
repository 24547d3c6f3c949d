#pragma once

#include <vector>

#include "core/save/SavedEnums.h"
#include "engine/Engine.h"

/// The points of a skin's model where the carried stack sits, and where a ride worn on the body is attached, for
/// each kind of ride. The entry for None is where the stack sits while the player walks.
class PlayerCarryingOnTransportHandler : public engine::Behaviour {
public:
    struct PointByTransportType {
        TransportType type = TransportType::None;
        engine::Ref<engine::Object> point;

        DESIGNER_FIELDS(type, point)
    };

    void SetBoxesPoint(engine::Ref<engine::Object> root) { boxesPoint = root; }
    /// Moves the stack to the point of that ride, or to the walking point when the ride has none.
    void SetTransport(TransportType type);
    /// Empty when no entry has that type.
    engine::Ref<engine::Object> GetPointForItems(TransportType type) const { return FirstOf(points, type); }
    engine::Ref<engine::Object> GetRootForTransport(TransportType type) const {
        return FirstOf(rootForTransport, type);
    }

private:
    static engine::Ref<engine::Object> FirstOf(const std::vector<PointByTransportType>& list, TransportType type);

    engine::Ref<engine::Object> boxesPoint;
    std::vector<PointByTransportType> points;
    std::vector<PointByTransportType> rootForTransport;

    DESIGNER_FIELDS(points, rootForTransport)
};
