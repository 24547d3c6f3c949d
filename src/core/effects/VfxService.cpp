/*
 * Narrows the overloads down to one parent and one world position, then starts a coroutine that
 * loads the template and places the instance. The overload without a parent takes the hotel from
 * the session, so a session has to be bound first; without a hotel it logs an error and spawns
 * nothing.
 */
#include "core/effects/VfxService.h"

#include "core/debug/Debug.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Template.h"

VfxService& VfxService::BindSession(engine::Ref<IGameSession> session) {
    VfxService& service = *ServiceLocator<VfxService>::Get(true);
    service.Initialize(session);
    return service;
}

void VfxService::PlayVfx(VfxType vfxType, engine::Vec3 position, LoadAction loadAction) {
    engine::Object* hotel = session ? session->HotelObject() : nullptr;
    if (!hotel) {
        Debug::LogError(fmt::format("No hotel to spawn the effect {} in", engine::EnumName(vfxType)));
        return;
    }
    PlayVfx(vfxType, *hotel, position, std::move(loadAction));
}

void VfxService::PlayVfx(VfxType vfxType, engine::Object& parent, engine::Vec3 position, LoadAction loadAction) {
    // The returned task is not kept; a caller gets hold of the instance through the load action.
    Spawn(vfxType, &parent, position, std::move(loadAction));
}

void VfxService::PlayVfx(VfxType vfxType, engine::Object& parent, LoadAction loadAction) {
    // The zero point of the parent's space turns into the parent's own world position.
    PlayLocalVfx(vfxType, parent, engine::Vec3{0}, std::move(loadAction));
}

void VfxService::PlayLocalVfx(VfxType vfxType, engine::Object& parent, engine::Vec3 localPosition,
                              LoadAction loadAction) {
    PlayVfx(vfxType, parent, parent.ToWorld(localPosition), std::move(loadAction));
}

// The parent is held by reference handle and the action by value, since both are used after the
// wait, when the caller has moved on.
engine::Task<> VfxService::Spawn(VfxType vfxType, engine::Ref<engine::Object> parent, engine::Vec3 position,
                                 LoadAction loadAction) {
    // StarsPoof, for example, is loaded from "Vfx/StarsPoof".
    const engine::Template effect =
        co_await engine::Template::Load(std::string(VfxPath) + std::string(engine::EnumName(vfxType)));
    // An effect whose parent went while it loaded has nowhere to show.
    if (!parent || parent->IsBeingDestroyed()) co_return;
    engine::Object& instance = effect.Instantiate({.parent = parent.Get()});
    instance.SetPosition(position);
    instance.SetLocalRotation(engine::kNoRotation);
    // Runs last, so the action finds the instance already placed and may still move it.
    if (loadAction) loadAction(instance);
}
