/*
 * Builds live objects from expanded descriptions in two passes. Fill creates the object tree and
 * attaches behaviours, queueing their fields in pending; Link reads those fields afterwards, when
 * the whole tree stands and a path can lead to an object created later. Hidden and Hand provide
 * the parents.
 */
#include "engine/assets/ObjectBuilder.h"

#include <fmt/format.h>

#include "engine/assets/LinkScope.h"
#include "engine/scene/World.h"

namespace engine::detail {

namespace {

struct HiddenRoot {
    Ref<Object> root;
};

}  // namespace

Object& ObjectBuilder::Hidden() {
    Ref<Object>& root = Service<HiddenRoot>().root;
    // Created on first use, and again whenever the reference tests empty.
    if (!root) root = World::CreateSceneRoot("(prototypes)");
    return *root;
}

void ObjectBuilder::Hand(Object& top, Object* parent) {
    top.SetParent(parent ? parent : &World::ActiveScene(), Object::Keep::Local);
}

void ObjectBuilder::Fill(Object& object, const Node& description) {
    const Node* children = nullptr;
    for (const Node& entry : description.Entries()) {
        const std::string& key = entry.Key();
        if (key == "at") {
            object.SetLocalPosition(entry.AsVec3());
        } else if (key == "turn") {
            // A single number turns about the y axis: "turn: 90" becomes (0, 90, 0).
            object.SetLocalRotation(FromEuler(entry.IsScalar() ? Vec3{0, entry.Float(), 0} : entry.AsVec3()));
        } else if (key == "scale") {
            object.SetLocalScale(entry.AsVec3());
        } else if (key == "active") {
            object.SetActive(entry.Bool());
        } else if (key == "children") {
            // Kept until the loop ends, so the object's own keys are applied before its children
            // are created, wherever "children" stands in the map.
            children = &entry;
        } else if (key[0] >= 'A' && key[0] <= 'Z') {
            AddBehaviour(object, entry);
        } else {
            entry.Fail(
                "an object has no such key (it has at, turn, scale, active, children, use, with, places, repeat, "
                "and behaviours, which begin with a capital)");
        }
    }
    if (!children) return;
    for (const Node& child : children->Entries()) Fill(Object::Create(child.Key(), &object), child);
}

void ObjectBuilder::AddBehaviour(Object& object, const Node& entry) {
    // "Lamp#2" is a second Lamp.
    const std::string& key = entry.Key();
    const std::size_t hash = key.find('#');
    const std::string typeName = key.substr(0, hash);
    // "Lamp#" and "Lamp#b" fail here. The digits just keep keys distinct, since a map may not
    // repeat one; their value is not used.
    if (hash != std::string::npos &&
        (hash + 1 == key.size() || !std::all_of(key.begin() + static_cast<std::ptrdiff_t>(hash) + 1, key.end(),
                                                [](char c) { return c >= '0' && c <= '9'; }))) {
        entry.Fail("a second behaviour of a type is written Type#2");
    }
    const TypeRegistry::BehaviourType* type = Service<TypeRegistry>().Find(typeName);
    if (!type) entry.Fail(fmt::format("there is no behaviour type '{}'", typeName));
    if (!entry.IsMap() && !entry.IsNull()) entry.Fail("the fields of a behaviour are a map");
    Behaviour& behaviour = type->attach(object);
    // Find gives null for a behaviour written without fields, which then keeps its enabled state.
    if (const Node* enabled = entry.Find("enabled")) behaviour.SetEnabled(enabled->Bool());
    pending.push_back({&behaviour, type, entry});
}

void ObjectBuilder::Link(std::vector<Object*> tops) {
    // Must live through the loop: LinkScope::Current() returns these tops until its destructor
    // restores the outer scope.
    const LinkScope scope(std::move(tops));
    for (const Pending& item : pending) item.type->read(*item.behaviour, item.fields);
    pending.clear();
}

}  // namespace engine::detail
