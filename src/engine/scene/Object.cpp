/*
 * Maintains the tree of scene objects: who owns whom, which objects are active, and how they are
 * found by name or by behaviour. A parent owns its children through plain pointers, and Link and
 * Unlink are the two ends of every move made here. Link also passes the new parent's activity and
 * a stale transform down the subtree. Linking, unlinking, reordering and switching raise one
 * shared version number, by which caches can tell that the hierarchy changed.
 */
#include "engine/scene/Object.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

/// Never goes back, not even when the application restarts, so that no cache of an earlier run can match.
std::uint64_t hierarchyVersion = 1;

// SceneName returns a reference, so its empty answer must outlive the call.
const std::string kNoScene;

}  // namespace

std::uint64_t Object::HierarchyVersion() { return hierarchyVersion; }

Object& Object::Create(std::string name, Object* parent) {
    Object& under = parent ? *parent : World::ActiveScene();
    auto* object = new Object(std::move(name));
    // From here the parent owns the object. Under an inactive parent it turns inactive at once,
    // though its own switch stays on.
    object->Link(&under);
    return *object;
}

Object::~Object() {
    for (Object* child : children) {
        // Cut loose first, so that nothing run while the child is deleted can climb to this
        // half-destroyed object.
        child->parent = nullptr;
        delete child;
    }
}

void Object::Destroy() {
    if (doomed || isScene) return;
    // Only this object is marked; those below find the mark by climbing in IsBeingDestroyed. It
    // also keeps a second call from queueing the object twice.
    doomed = true;
    World::QueueDestroy(*this);
}

bool Object::IsBeingDestroyed() const {
    for (const Object* at = this; at; at = at->parent) {
        if (at->doomed) return true;
    }
    return false;
}

void Object::KeepAcrossScenes() {
    if (isScene) return;
    MoveUnder(World::KeptRoot(), Keep::World);
}

std::string Object::Path() const {
    if (isScene) return {};
    std::vector<const std::string*> names;
    // Parent() stops below the scene root, so the scene's name stays out: A under B at the top of
    // a scene gives "B/A".
    for (const Object* at = this; at; at = at->Parent()) names.push_back(&at->name);
    std::string path;
    for (auto part = names.rbegin(); part != names.rend(); ++part) {
        if (!path.empty()) path += '/';
        path += **part;
    }
    return path;
}

const std::string& Object::SceneName() const {
    const Object& top = Top();
    return top.isScene ? top.name : kNoScene;
}

const Object& Object::Top() const {
    const Object* at = this;
    while (at->parent) at = at->parent;
    return *at;
}

void Object::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    ++hierarchyVersion;
    SyncActive();
}

void Object::SyncActive() {
    // The object's own switch is kept apart from the result: a child with its switch on goes
    // inactive with its parent and comes back with it.
    const bool shouldBeActive = activeSelf && !dismantling && (!parent || parent->active);
    // Children depend on this object only through `active`, so when that is unchanged the whole
    // subtree is already right.
    if (shouldBeActive == active) return;
    active = shouldBeActive;
    // Hooks may add behaviours and children, or switch this object again: each step looks at the state as it is now.
    for (std::size_t i = 0; i < behaviours.size(); ++i) behaviours[i]->SyncRunning();
    const std::vector<Object*> current = children;
    for (Object* child : current) {
        // A hook may have moved the child elsewhere, and Link has then already synced it against
        // its new parent.
        if (child->parent == this) child->SyncActive();
    }
}

void Object::SetParent(Object* newParent, Keep keep) {
    if (isScene) return;
    if (!newParent) newParent = const_cast<Object*>(&Top());
    // A loop in the tree would keep every climb through the parents from ending.
    if (newParent == this || newParent->IsInside(*this)) {
        Log::Error(fmt::format("{} cannot become a child of {}, which is inside it", Path(), newParent->Path()));
        return;
    }
    MoveUnder(*newParent, keep);
}

void Object::MoveUnder(Object& newParent, Keep keep) {
    // Read while the old parents are still linked, because the world values depend on them.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    // Unlink leaves the activity alone and Link compares it with the new parent's, so a move
    // between two active parents runs no enable or disable hooks.
    Unlink();
    Link(&newParent);
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = parent->isScene ? Vec3{1} : parent->WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // World scale 6 under a parent of scale 2 becomes local scale 3. Under a parent axis
            // of 0 no local value could restore it, so it becomes 0.
            localScale[axis] = parentScale[axis] == 0 ? 0 : scale[axis] / parentScale[axis];
        }
    }
    Invalidate();
}

void Object::Link(Object* newParent) {
    parent = newParent;
    parent->children.push_back(this);
    ++hierarchyVersion;
    stale = false;  // so that Invalidate reaches the whole tree
    Invalidate();
    SyncActive();
}

void Object::Unlink() {
    if (!parent) return;
    std::erase(parent->children, this);
    parent = nullptr;
    ++hierarchyVersion;
}

int Object::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // Clamped after the removal: among three siblings two remain, so index 9 becomes 2, the last
    // place, and -1 becomes 0.
    const auto at = std::clamp<std::ptrdiff_t>(index, 0, std::ssize(siblings));
    siblings.insert(siblings.begin() + at, this);
    ++hierarchyVersion;
}

bool Object::IsInside(const Object& ancestor) const {
    for (const Object* at = parent; at; at = at->parent) {
        if (at == &ancestor) return true;
    }
    return false;
}

// Follows the first child of each name and never turns back to try a namesake. Empty steps are
// skipped, so "a//b" equals "a/b" and an empty path gives this object itself. Inactive children
// count too.
Ref<Object> Object::Find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        const auto slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (step.empty()) continue;
        const Object* next = nullptr;
        for (const Object* child : at->children) {
            if (child->name == step) {
                next = child;
                break;
            }
        }
        at = next;
    }
    return const_cast<Object*>(at);
}

// Searches each child's whole subtree before the next child, so a grandchild under the first child
// wins over a second child of the same name. The object itself is not tested.
Ref<Object> Object::FindDeep(std::string_view wanted) const {
    for (Object* child : children) {
        if (child->name == wanted) return child;
        if (Ref<Object> found = child->FindDeep(wanted)) return found;
    }
    return {};
}

// Walks the tree with its own stack, parents before children and siblings in order, and stops once
// `limit` is reached; InChildren passes 1 to get just the first match.
std::vector<Behaviour*> Object::Collect(Filter filter, Search search, std::size_t limit) const {
    std::vector<Behaviour*> found;
    std::vector<const Object*> pending{this};
    while (!pending.empty() && found.size() < limit) {
        const Object* at = pending.back();
        pending.pop_back();
        // Skips everything below an inactive object as well. A scene root is let through whatever
        // its own state.
        if (search == Search::ActiveOnly && !at->active && !at->isScene) continue;
        for (const auto& behaviour : at->behaviours) {
            if (found.size() < limit && filter(*behaviour)) found.push_back(behaviour.get());
        }
        // Pushed in reverse because the stack gives back the last one first: children A, B go in
        // as B, A and come out as A, B.
        pending.insert(pending.end(), at->children.rbegin(), at->children.rend());
    }
    return found;
}

Behaviour& Object::Adopt(std::unique_ptr<Behaviour> behaviour, std::uint8_t hooks) {
    behaviour->object = this;
    behaviour->hooks = hooks;
    // Lets Invalidate pass over the behaviours of objects on which none listens for moves.
    if (hooks & Behaviour::kMoved) watchesMoves = true;
    return *behaviours.emplace_back(std::move(behaviour));
}

void Object::Wake(Behaviour& behaviour) {
    // OnCreate has to come first: SyncRunning starts nothing that is not yet created.
    behaviour.Create();
    behaviour.SyncRunning();
}

}  // namespace engine
