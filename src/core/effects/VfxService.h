#pragma once

#include <functional>
#include <string_view>

#include "core/effects/VfxType.h"
#include "core/session/IGameSession.h"
#include "engine/async/Task.h"
#include "engine/base/Math.h"

/// Spawns effects by type from their templates, fire and forget. A spawned effect belongs to its parent, removes
/// itself where its template says so, or is kept by whoever took it from the load action. The load action runs on a
/// later frame, never inside the call; an effect whose parent went meanwhile is not made.
class VfxService : public engine::Tracked {
public:
    static constexpr std::string_view VfxPath = "Vfx/";
    using LoadAction = std::function<void(engine::Object&)>;

    /// Points the registered service at the session, registering a new one first when there is none.
    static VfxService& BindSession(engine::Ref<IGameSession> session);

    void Initialize(engine::Ref<IGameSession> value) { session = value; }

    /// Under the session's hotel, at a world point.
    void PlayVfx(VfxType vfxType, engine::Vec3 position, LoadAction loadAction = {});
    /// At a world point, with no rotation of its own against the parent.
    void PlayVfx(VfxType vfxType, engine::Object& parent, engine::Vec3 position, LoadAction loadAction = {});
    /// At the parent's position.
    void PlayVfx(VfxType vfxType, engine::Object& parent, LoadAction loadAction = {});
    /// At a point of the parent's space, taken at the call: a parent that moves meanwhile leaves it behind.
    void PlayLocalVfx(VfxType vfxType, engine::Object& parent, engine::Vec3 localPosition, LoadAction loadAction = {});

private:
    engine::Task<> Spawn(VfxType vfxType, engine::Ref<engine::Object> parent, engine::Vec3 position,
                         LoadAction loadAction);

    engine::Ref<IGameSession> session;
};
