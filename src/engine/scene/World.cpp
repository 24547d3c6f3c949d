/*
 * Owns every scene tree and decides when the hooks of its behaviours run. Nearly all calls go
 * through one heap-allocated State, so Begin must come before them and End frees it. Behaviours
 * enter the start queue and the per-hook lists while enabled, and RunStarts and Run then call
 * them. Leaving takes two steps: Unlisten clears a bit at once, and Compact later erases the
 * pointer. Destruction is queued during hooks; DestroyPending hands it to Dismantle, which runs
 * the ending hooks, and then to Free, which releases the memory.
 */
#include "engine/scene/World.h"

#include <stdexcept>

#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr std::string_view kFirstSceneName = "Main";
constexpr std::string_view kKeptSceneName = "Kept";
/// Destroy calls made by OnDestroy hooks are ended in the same frame, up to this many rounds; the rest in the next.
constexpr int kDestructionRounds = 16;
constexpr int kFrameHooks = 3;

// FixedStep, Frame and LateFrame give 1, 2 and 4.
constexpr std::uint8_t BitOf(World::FrameHook hook) { return std::uint8_t(1u << static_cast<int>(hook)); }

}  // namespace

// The frame lists hold raw pointers, so a behaviour must be out of them before it is freed. The
// three queues hold Refs, which are tested for null when an entry is taken up.
struct World::State {
    std::vector<Object*> scenes;    ///< owned
    std::vector<Object*> building;  ///< owned: roots whose scene is not activated yet
    Object* kept = nullptr;         ///< owned
    Object* active = nullptr;
    std::vector<Behaviour*> lists[kFrameHooks];
    // Set when a listed behaviour may have left a list, so that Compact can return at once
    // otherwise.
    bool listsDirty = false;
    std::vector<Ref<Behaviour>> starting;
    std::vector<Ref<Object>> doomed;
    std::vector<Ref<Behaviour>> removed;
};

World::State* World::state = nullptr;

World::State& World::Get() {
    if (!state) throw std::logic_error("There is no scene while no application runs");
    return *state;
}

void World::Begin() {
    state = new State();
    state->kept = &CreateSceneRoot(std::string(kKeptSceneName));
    // CreateSceneRoot files each root under building. The kept root has its own field, and left in
    // both places it would be dismantled and deleted twice by End.
    std::erase(state->building, state->kept);
    state->kept->SetActive(true);
    Object& first = CreateSceneRoot(std::string(kFirstSceneName));
    ActivateScene(first);
    state->active = &first;
}

void World::End() {
    if (!state) return;
    // Each root stands in exactly one of the three places. They go to Dismantle together, so that
    // OnDisable has run in all scenes before OnDestroy runs in the first. The state is deleted
    // last because Free still reads it.
    std::vector<Object*> roots{state->kept};
    roots.insert(roots.end(), state->scenes.begin(), state->scenes.end());
    roots.insert(roots.end(), state->building.begin(), state->building.end());
    Dismantle(roots);
    Free(roots);
    delete state;
    state = nullptr;
}

void World::WakeTree(Object& top) {
    std::vector<Object*> order;
    std::vector<Object*> pending{&top};
    while (!pending.empty()) {
        Object* at = pending.back();
        pending.pop_back();
        order.push_back(at);
        // Pushed in reverse, since the stack gives back the last one first: for children A and B,
        // A and everything below it come before B.
        pending.insert(pending.end(), at->children.rbegin(), at->children.rend());
    }
    for (const Ref<Object> at : std::vector<Ref<Object>>(order.begin(), order.end())) {
        // The size is read again and the Ref tested on each turn, because a hook may add
        // behaviours or end the object.
        for (std::size_t i = 0; at && i < at->behaviours.size(); ++i) at->behaviours[i]->Create();
    }
    for (const Ref<Object> at : std::vector<Ref<Object>>(order.begin(), order.end())) {
        for (std::size_t i = 0; at && i < at->behaviours.size(); ++i) at->behaviours[i]->SyncRunning();
    }
}

Object& World::CreateSceneRoot(std::string name) {
    State& world = Get();
    auto* root = new Object(std::move(name));
    root->isScene = true;
    root->activeSelf = false;
    root->active = false;
    root->stale = false;
    // The root stays owned here until ActivateScene moves it to the scenes or Discard frees it.
    world.building.push_back(root);
    return *root;
}

void World::ActivateScene(Object& root) {
    State& world = Get();
    // Only a root still in building is added, so activating a scene again does not list it twice.
    if (std::erase(world.building, &root) > 0) world.scenes.push_back(&root);
    root.SetActive(true);
}

const std::vector<Object*>& World::LoadedScenes() { return Get().scenes; }

Object& World::KeptRoot() { return *Get().kept; }

Object& World::ActiveScene() {
    State& world = Get();
    // Unload leaves this null when the last scene goes.
    if (!world.active) {
        Object& root = CreateSceneRoot(std::string(kFirstSceneName));
        ActivateScene(root);
        world.active = &root;
    }
    return *world.active;
}

void World::SetActiveScene(Object& root) { Get().active = &root; }

void World::Unload(Object& root) {
    State& world = Get();
    if (std::erase(world.scenes, &root) == 0) return;
    // Chosen before Dismantle, so that hooks asking for the active scene do not get the one being
    // unloaded. The earliest loaded of the remaining scenes takes over.
    if (world.active == &root) world.active = world.scenes.empty() ? nullptr : world.scenes.front();
    Dismantle({&root});
    Free({&root});
}

void World::Discard(Object& root) {
    if (std::erase(Get().building, &root) == 0) return;
    Dismantle({&root});
    Free({&root});
}

void World::RunStarts() {
    State& world = Get();
    // OnStart may make new behaviours; they start in this frame as well.
    while (!world.starting.empty()) {
        // The queue is emptied before the hooks run, so what they queue lands in a fresh vector
        // and not in the one being walked.
        const std::vector<Ref<Behaviour>> batch = std::move(world.starting);
        world.starting.clear();
        for (const Ref<Behaviour>& entry : batch) {
            Behaviour* behaviour = entry.Get();
            // An entry that is not running is dropped, not kept for later; it starts only if it is
            // queued again.
            if (!behaviour || !behaviour->running || behaviour->started) continue;
            // Set before the call, so a second entry for the same behaviour is skipped.
            behaviour->started = true;
            behaviour->Call(&Behaviour::OnStart, "OnStart");
        }
    }
}

void World::Run(FrameHook hook) {
    static constexpr void (Behaviour::* kHooks[kFrameHooks])() = {&Behaviour::OnFixedStep, &Behaviour::OnFrame,
                                                                  &Behaviour::OnLateFrame};
    static constexpr std::string_view kNames[kFrameHooks] = {"OnFixedStep", "OnFrame", "OnLateFrame"};
    const auto index = static_cast<int>(hook);
    const std::uint8_t bit = BitOf(hook);
    // By index: hooks may enable behaviours, which join the end of the list.
    const std::vector<Behaviour*>& list = Get().lists[index];
    for (std::size_t i = 0; i < list.size(); ++i) {
        Behaviour* behaviour = list[i];
        // A behaviour disabled during this loop keeps its place in the list but has lost its bit,
        // so it is passed over. One that has not had OnStart yet waits for a later run.
        if ((behaviour->listedFor & bit) && behaviour->started) behaviour->Call(kHooks[index], kNames[index]);
    }
}

// Two masks are kept for each behaviour: listedFor says which hooks it wants now, presentIn which
// lists hold its pointer. If one with bit 2 is disabled and enabled again before Compact,
// listedFor goes 2, 0, 2 while presentIn stays 2, so no second entry is added and the hook runs
// once a frame.
void World::Listen(Behaviour& behaviour) {
    State& world = Get();
    for (int index = 0; index < kFrameHooks; ++index) {
        // The bits of the frame lists are those of Behaviour::kFixedStep, kFrame and kLateFrame.
        const std::uint8_t bit = BitOf(static_cast<FrameHook>(index));
        if (!(behaviour.hooks & bit)) continue;
        behaviour.listedFor |= bit;
        if (behaviour.presentIn & bit) continue;
        behaviour.presentIn |= bit;
        world.lists[index].push_back(&behaviour);
    }
}

// Does not touch the lists, so hooks may lead here while Run walks one by index.
void World::Unlisten(Behaviour& behaviour) {
    if (!behaviour.listedFor) return;
    behaviour.listedFor = 0;
    Get().listsDirty = true;
}

void World::QueueStart(Behaviour& behaviour) { Get().starting.emplace_back(&behaviour); }
void World::QueueDestroy(Object& object) { Get().doomed.emplace_back(&object); }
void World::QueueRemove(Behaviour& behaviour) { Get().removed.emplace_back(&behaviour); }

void World::DestroyPending() {
    State& world = Get();
    for (int round = 0; round < kDestructionRounds && (!world.doomed.empty() || !world.removed.empty()); ++round) {
        const std::vector<Ref<Behaviour>> removed = std::move(world.removed);
        world.removed.clear();
        // Keeps the removed behaviours alive until Free has taken their pointers out of the frame
        // lists.
        std::vector<std::unique_ptr<Behaviour>> freed;
        for (const Ref<Behaviour>& entry : removed) {
            Behaviour* behaviour = entry.Get();
            if (!behaviour || behaviour->ended) continue;
            // Marked first, so that a duplicate entry, or a Dismantle of the same object, does not
            // run OnDestroy again.
            behaviour->ended = true;
            behaviour->SyncRunning();
            if (behaviour->created) behaviour->Call(&Behaviour::OnDestroy, "OnDestroy");
            auto& owned = behaviour->object->behaviours;
            const auto at =
                std::find_if(owned.begin(), owned.end(), [&](const auto& b) { return b.get() == behaviour; });
            freed.push_back(std::move(*at));
            owned.erase(at);
        }

        // Taken after the removals, so objects doomed by their OnDestroy still go in this round.
        // What the hooks in Dismantle queue waits for the next one.
        const std::vector<Ref<Object>> doomed = std::move(world.doomed);
        world.doomed.clear();
        std::vector<Object*> tops;
        for (const Ref<Object>& entry : doomed) {
            Object* object = entry.Get();
            // A child whose parent goes in the same round goes with it.
            if (!object || object->dismantling) continue;
            tops.push_back(object);
            Dismantle({object});
        }
        Free(tops, std::move(freed));
    }
}

void World::Dismantle(const std::vector<Object*>& tops) {
    for (Object* top : tops) {
        std::vector<Object*> pending{top};
        while (!pending.empty()) {
            Object* at = pending.back();
            pending.pop_back();
            // The whole tree is marked before SyncActive sets off any hook.
            at->dismantling = true;
            pending.insert(pending.end(), at->children.begin(), at->children.end());
        }
        top->SyncActive();
    }
    // Every OnDisable is over before the first OnDestroy, so that none meets a half-ended neighbour.
    for (Object* top : tops) {
        std::vector<Ref<Object>> pending{top};
        while (!pending.empty()) {
            const Ref<Object> at = pending.back();
            pending.pop_back();
            if (!at) continue;
            // By index, because OnDestroy may add behaviours to the object.
            for (std::size_t i = 0; i < at->behaviours.size(); ++i) {
                Behaviour& behaviour = *at->behaviours[i];
                if (behaviour.ended) continue;
                behaviour.ended = true;
                behaviour.SyncRunning();
                if (behaviour.created) behaviour.Call(&Behaviour::OnDestroy, "OnDestroy");
            }
            pending.insert(pending.end(), at->children.rbegin(), at->children.rend());
        }
    }
}

void World::Free(const std::vector<Object*>& tops, std::vector<std::unique_ptr<Behaviour>> removed) {
    // A child queued before its parent is a top as well. Both are unlinked before either is
    // deleted, so the child is not reached a second time through the parent.
    for (Object* top : tops) top->Unlink();
    Compact();
    removed.clear();
    for (Object* top : tops) delete top;
}

void World::Compact() {
    State& world = Get();
    if (!world.listsDirty) return;
    world.listsDirty = false;
    for (int index = 0; index < kFrameHooks; ++index) {
        const std::uint8_t bit = BitOf(static_cast<FrameHook>(index));
        // Clearing the bit along with the pointer lets Listen add the behaviour again. With
        // listedFor 1 and presentIn 3, the list for bit 2 drops it and presentIn becomes 1.
        std::erase_if(world.lists[index], [bit](Behaviour* behaviour) {
            if (behaviour->listedFor & bit) return false;
            behaviour->presentIn &= std::uint8_t(~bit);
            return true;
        });
    }
}

}  // namespace engine
