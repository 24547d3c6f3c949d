/*
 * Keeps a slot for each registered collider, addressed by the index the collider holds, and files
 * its box in one of two grids, triggers or solids. A move only marks the slot stale and queues it;
 * shape and grid cells catch up when a step or a query needs them. A step simulates the awake
 * bodies, compares what each moved collider overlaps now with its touching list, and calls hooks
 * once all exits and enters are collected. Touching lists are symmetric: if one slot names
 * another, the other names it back, so both change together.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DroppedBody.h"

namespace engine {
namespace {

/// Walkers and dropped bodies, and whatever rides with them, are never in each other's way.
bool MovesByItself(const Collider& collider) {
    return dynamic_cast<const CharacterController*>(&collider) || collider.GetObject().Get<DroppedBody>();
}

// Asked once, as a contact begins, so that pairs nobody wants stay calls for are never walked in
// later steps.
bool WantsStay(const Object& object) {
    return std::ranges::any_of(object.Behaviours(), [](const auto& behaviour) { return behaviour->HasTriggerStay(); });
}

void Notify(Object& object, void (Behaviour::*hook)(Collider&), Collider& other, bool onlyStay) {
    // By index: a hook may add behaviours, which then hear of the contact too.
    for (std::size_t i = 0; i < object.Behaviours().size(); ++i) {
        // Refers to the behaviour itself, not to its place in the list, so it holds even if the
        // hook makes the list grow.
        Behaviour& behaviour = *object.Behaviours()[i];
        if (!behaviour.IsRunning() || (onlyStay && !behaviour.HasTriggerStay())) continue;
        Log::Catching(behaviour.Name(), [&] { (behaviour.*hook)(other); });
    }
}

// Removing the first match is enough, as an id stands at most once in a touching list. An absent
// id changes nothing.
void Erase(std::vector<std::uint32_t>& ids, std::uint32_t id) {
    if (const auto found = std::ranges::find(ids, id); found != ids.end()) ids.erase(found);
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    // The callback keeps `this`, so the world has to stay at one address while the phase runs.
    Application::Current().AddSystem(Phase::Physics, [this] { Step(); });
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.proxy != Collider::kNoProxy) return;
    std::uint32_t id;
    if (freeProxies.empty()) {
        id = static_cast<std::uint32_t>(proxies.size());
        proxies.emplace_back();
    } else {
        id = freeProxies.back();
        freeProxies.pop_back();
    }
    Proxy& proxy = proxies[id];
    // A reused slot may still have its id in `moved` from its former collider. Carrying the flag
    // over the reset keeps MarkMoved from queueing the id twice.
    const bool queued = proxy.queued;
    proxy = Proxy{};
    proxy.collider = &collider;
    // A controller counts as solid even when flagged as a trigger. The value must not change while
    // the slot is in use: GridOf picks the grid by it, and removal has to look where insertion
    // filed the id.
    proxy.trigger = collider.IsTrigger() && !dynamic_cast<const CharacterController*>(&collider);
    proxy.obstacle = !proxy.trigger && collider.IsBlocking() && !MovesByItself(collider);
    proxy.queued = queued;
    collider.proxy = id;
    // Whatever the collider is created or enabled over, it enters at the next step.
    MarkMoved(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    const std::uint32_t id = collider.proxy;
    if (id == Collider::kNoProxy) return;
    Proxy& proxy = proxies[id];
    for (const std::uint32_t other : proxy.touching) Erase(proxies[other].touching, id);
    std::erase_if(stays, [id](const Stay& stay) { return stay.trigger == id || stay.other == id; });
    // Has to come before the reset, which wipes the only record of the cells the id was filed
    // under.
    if (!proxy.cells.IsEmpty()) GridOf(proxy).Remove(id, proxy.cells);
    const bool queued = proxy.queued;
    // The null collider marks the slot as free; Step, Refresh and RayCast skip it by that.
    proxy = Proxy{};
    proxy.queued = queued;
    freeProxies.push_back(id);
    collider.proxy = Collider::kNoProxy;
}

// The collider must be registered, since its index is used unchecked. `stale` and `queued` are
// separate because a query between steps may refresh the shape and clear `stale`, while the
// contacts still wait for the next step.
void PhysicsWorld::MarkMoved(Collider& collider) {
    Proxy& proxy = proxies[collider.proxy];
    proxy.stale = true;
    if (proxy.queued) return;
    proxy.queued = true;
    moved.push_back(collider.proxy);
}

void PhysicsWorld::Reclassify(const Object& object) {
    for (const auto& behaviour : object.Behaviours()) {
        const auto* collider = dynamic_cast<const Collider*>(behaviour.get());
        if (!collider || collider->proxy == Collider::kNoProxy) continue;
        Proxy& proxy = proxies[collider->proxy];
        // Only this flag changes. The grid depends on `trigger` alone, so neither the filing nor
        // the contacts need redoing.
        proxy.obstacle = !proxy.trigger && collider->IsBlocking() && !MovesByItself(*collider);
    }
}

void PhysicsWorld::Wake(DroppedBody& body) {
    // `listed` mirrors membership in `awake`, so a body is never simulated twice in a step.
    if (body.listed) return;
    body.listed = true;
    awake.push_back(&body);
}

void PhysicsWorld::Forget(DroppedBody& body) {
    if (!body.listed) return;
    body.listed = false;
    std::erase(awake, &body);
}

void PhysicsWorld::Step() {
    ++steps;
    // By index: a body that comes to rest leaves the list at once.
    for (std::size_t i = 0; i < awake.size();) {
        DroppedBody* body = awake[i];
        if (body->Simulate(*this)) {
            ++i;
        } else {
            body->listed = false;
            awake.erase(awake.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    // All moved shapes are refreshed before any contact is worked out, so two colliders that both
    // moved are compared at their new places.
    RefreshMoved();
    // `batch` is empty here, so `moved` starts over empty and gathers what the hooks move for the
    // next step.
    batch.swap(moved);
    for (const std::uint32_t id : batch) proxies[id].queued = false;
    exits.clear();
    enters.clear();
    for (const std::uint32_t id : batch) {
        // The collider may have been removed while its id was queued.
        if (proxies[id].collider) UpdateContacts(id);
    }
    batch.clear();
    std::vector<Pending> staying;
    for (const Stay& stay : stays) {
        // A contact begun in step 7 has `since` 7, so it gets its enter call in step 7 and its
        // first stay call in step 8.
        if (stay.since < steps) staying.push_back({proxies[stay.trigger].collider, proxies[stay.other].collider});
    }

    // Taken out first: a hook may move things, which adds to them.
    const std::vector<Pending> exiting = std::move(exits);
    const std::vector<Pending> entering = std::move(enters);
    Dispatch(exiting, &Behaviour::OnTriggerExit, false);
    Dispatch(entering, &Behaviour::OnTriggerEnter, false);
    Dispatch(staying, &Behaviour::OnTriggerStay, true);
}

void PhysicsWorld::Refresh(std::uint32_t id) {
    Proxy& proxy = proxies[id];
    if (!proxy.stale || !proxy.collider) return;
    proxy.stale = false;
    proxy.shape = proxy.collider->WorldShape();
    proxy.bounds = proxy.shape.GetBounds();
    // An empty shape gets no cells, so grid queries stop finding it.
    const SpatialGrid::Cells cells = proxy.shape.IsEmpty() ? SpatialGrid::Cells{} : SpatialGrid::CellsOf(proxy.bounds);
    // A small move within the same cells updates shape and box but leaves the grid alone.
    if (cells == proxy.cells) return;
    SpatialGrid& grid = GridOf(proxy);
    if (!proxy.cells.IsEmpty()) grid.Remove(id, proxy.cells);
    if (!cells.IsEmpty()) grid.Insert(id, cells);
    proxy.cells = cells;
}

// Leaves the queue as it is, because Step still needs the ids for their contacts.
void PhysicsWorld::RefreshMoved() {
    for (const std::uint32_t id : moved) Refresh(id);
}

// A fresh number makes all earlier marks out of date at once, without clearing them. When the
// counter wraps to 0, old marks could match again, so they are wiped and counting resumes at 1; 0
// stays free for slots never marked.
std::uint32_t PhysicsWorld::NextMark() {
    if (++marks == 0) {
        for (Proxy& proxy : proxies) proxy.mark = 0;
        marks = 1;
    }
    return marks;
}

// Turns the difference between old and new overlaps into events. With 3 and 5 in `touching` and 5
// and 8 found now, 3 exits, 8 enters and 5 is left alone. If both ends of a pair moved, the first
// update records it on both sides, so the second reports nothing.
void PhysicsWorld::UpdateContacts(std::uint32_t id) {
    found.clear();
    // An empty shape finds nothing, so every contact it had goes out as an exit.
    if (!proxies[id].shape.IsEmpty()) {
        const Proxy& self = proxies[id];
        const Object& object = self.collider->GetObject();
        const std::uint32_t seen = NextMark();
        // Only a trigger and a solid make a pair.
        (self.trigger ? solids : triggers).Query(self.bounds, [&](std::uint32_t other) {
            Proxy& candidate = proxies[other];
            // Tests a candidate once, however often the grid reports it.
            if (candidate.mark == seen) return;
            candidate.mark = seen;
            if (&candidate.collider->GetObject() == &object || !candidate.bounds.Intersects(self.bounds)) return;
            if (Overlap(self.shape, candidate.shape)) found.push_back(other);
        });
    }
    const bool isTrigger = proxies[id].trigger;
    // Puts the trigger first, whichever of the two moved.
    const auto pending = [&](std::uint32_t other) {
        const std::uint32_t trigger = isTrigger ? id : other;
        return Pending{proxies[trigger].collider, proxies[trigger == id ? other : id].collider};
    };

    const std::uint32_t stillTouching = NextMark();
    for (const std::uint32_t other : found) proxies[other].mark = stillTouching;
    // Gathered first, because Untouch erases from the very list this loop walks.
    leaving.clear();
    for (const std::uint32_t other : proxies[id].touching) {
        if (proxies[other].mark != stillTouching) leaving.push_back(other);
    }
    for (const std::uint32_t other : leaving) {
        exits.push_back(pending(other));
        Untouch(id, other);
    }
    const std::uint32_t touched = NextMark();
    for (const std::uint32_t other : proxies[id].touching) proxies[other].mark = touched;
    for (const std::uint32_t other : found) {
        if (proxies[other].mark == touched) continue;
        enters.push_back(pending(other));
        Touch(isTrigger ? id : other, isTrigger ? other : id);
    }
}

void PhysicsWorld::Touch(std::uint32_t trigger, std::uint32_t other) {
    proxies[trigger].touching.push_back(other);
    proxies[other].touching.push_back(trigger);
    if (WantsStay(proxies[trigger].collider->GetObject()) || WantsStay(proxies[other].collider->GetObject())) {
        stays.push_back({trigger, other, steps});
    }
}

// Takes the ids in either order, as the one that moved may be the trigger or the solid.
void PhysicsWorld::Untouch(std::uint32_t a, std::uint32_t b) {
    Erase(proxies[a].touching, b);
    Erase(proxies[b].touching, a);
    std::erase_if(stays, [a, b](const Stay& stay) {
        return (stay.trigger == a && stay.other == b) || (stay.trigger == b && stay.other == a);
    });
}

bool PhysicsWorld::IsRegistered(const Ref<Collider>& collider) {
    return collider && collider->proxy != Collider::kNoProxy;
}

void PhysicsWorld::Dispatch(const std::vector<Pending>& events, void (Behaviour::*hook)(Collider&), bool onlyStay) {
    for (const Pending& event : events) {
        // A collider that an earlier hook switched off hears nothing more, nor is it heard of.
        if (!IsRegistered(event.trigger) || !IsRegistered(event.other)) continue;
        Notify(event.trigger->GetObject(), hook, *event.other, onlyStay);
        // Asked again, since the hooks just run on the trigger's object may have switched off
        // either collider.
        if (!IsRegistered(event.trigger) || !IsRegistered(event.other)) continue;
        Notify(event.other->GetObject(), hook, *event.trigger, onlyStay);
    }
}

const std::vector<Shape>& PhysicsWorld::ObstaclesNear(const Bounds& area, const Object& self) {
    // Bodies simulated earlier in the step may have moved solids, so positions are brought up to
    // date first.
    RefreshMoved();
    obstacles.clear();
    const std::uint32_t seen = NextMark();
    solids.Query(area, [&](std::uint32_t id) {
        Proxy& proxy = proxies[id];
        if (proxy.mark == seen) return;
        proxy.mark = seen;
        if (!proxy.obstacle || !proxy.bounds.Intersects(area)) return;
        const Object& owner = proxy.collider->GetObject();
        if (&owner == &self || owner.IsInside(self)) return;
        obstacles.push_back(proxy.shape);
    });
    return obstacles;
}

std::optional<RayHit> PhysicsWorld::RayCast(Vec3 origin, Vec3 direction, float maxDistance,
                                            Physics::Triggers triggers) {
    direction = Normalized(direction);
    // Written as a negation so that a NaN distance is turned away too.
    if (direction == Vec3{0} || !(maxDistance >= 0)) return std::nullopt;
    RefreshMoved();
    std::optional<RayHit> best;
    // Every collider is looked at: a ray is cast for a tap, not every frame.
    for (const Proxy& proxy : proxies) {
        if (!proxy.collider || (proxy.trigger && triggers == Physics::Triggers::Ignore)) continue;
        // The reach shrinks to the best hit so far, so farther shapes drop out in the shape test.
        // On a tie the lower slot wins.
        const float reach = best ? best->distance : maxDistance;
        if (const auto hit = engine::RayCast(proxy.shape, origin, direction, reach)) {
            if (best && hit->distance >= best->distance) continue;
            best = RayHit{proxy.collider, origin + direction * hit->distance, hit->normal, hit->distance};
        }
    }
    return best;
}

}  // namespace engine
