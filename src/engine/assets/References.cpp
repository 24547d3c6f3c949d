/*
 * Turns the reference texts of data files into pointers to objects, or to what a RefTarget picks
 * from them. ResolveRef handles a single reference and ResolveRefs a list or a wildcard; both walk
 * the tree by name through FindPath, starting from the holder. They follow the live parent and
 * child links, so the objects on a path must exist before it is resolved.
 */
#include <fmt/format.h>

#include "engine/assets/Codecs.h"
#include "engine/assets/LinkScope.h"
#include "engine/scene/Scenes.h"

namespace engine::detail {

namespace {

Object& TopOf(Object& object) {
    Object* top = &object;
    while (top->Parent()) top = top->Parent();
    return *top;
}

/// The top objects among which a path from `holder` ends its search.
std::vector<Object*> TopsFor(Object& holder) {
    Object& top = TopOf(holder);
    // The scope's tops are used only when the holder's own tree is one of them; otherwise the
    // search goes by scene.
    if (const LinkScope* scope = LinkScope::Current()) {
        if (std::find(scope->Tops().begin(), scope->Tops().end(), &top) != scope->Tops().end()) return scope->Tops();
    }
    // Read outside a build, on an object of a running scene.
    std::vector<Object*> tops;
    for (Object* other : Scenes::TopObjects()) {
        if (other->SceneName() == top.SceneName()) tops.push_back(other);
    }
    // A holder whose top is not listed for its scene can still find names in its own tree.
    if (std::find(tops.begin(), tops.end(), &top) == tops.end()) tops.assign(1, &top);
    return tops;
}

// Of several objects with one name, the first in order wins.
Object* ChildNamed(const std::vector<Object*>& objects, std::string_view name) {
    for (Object* object : objects) {
        if (object->Name() == name) return object;
    }
    return nullptr;
}

// Only the first name is searched for upwards; later names go down one level each. From an object
// Lamp in Room, 'Door/Handle' looks for Door among Lamp's children, then Room's, then the tops,
// and takes Handle from the first Door found. If that Door has no Handle the path fails, even when
// one further up has it.
Object& FindPath(std::string_view path, Object& holder, const Node& node) {
    const auto fail = [&](std::string_view problem) -> Object& {
        node.Fail(fmt::format("the path '{}' {}", path, problem));
    };
    std::string_view rest = path;
    Object* at = nullptr;
    // Takes one name off the front: 'Door/Handle' gives 'Door' and leaves 'Handle'. The last name
    // leaves nothing, which ends the loop below.
    const auto nextName = [&rest] {
        const std::size_t slash = rest.find('/');
        const std::string_view name = rest.substr(0, slash);
        rest.remove_prefix(slash == std::string_view::npos ? rest.size() : slash + 1);
        return name;
    };
    if (rest.starts_with('/')) {
        rest.remove_prefix(1);
        const std::string_view name = nextName();
        at = ChildNamed(TopsFor(holder), name);
        if (!at) return fail(fmt::format("starts with '{}', which is no top object", name));
    } else {
        const std::string_view name = nextName();
        if (name == ".") {
            at = &holder;
        } else if (name == "..") {
            at = holder.Parent();
            if (!at) return fail("leads above the top");
        } else {
            // A sibling needs no prefix: the name is looked for from here upwards.
            for (Object* level = &holder; level && !at; level = level->Parent())
                at = ChildNamed(level->Children(), name);
            if (!at) at = ChildNamed(TopsFor(holder), name);
            if (!at) return fail(fmt::format("names '{}', which is neither here nor above", name));
        }
    }
    while (!rest.empty()) {
        const std::string_view name = nextName();
        // Empty names are skipped like '.', so 'Door//Handle' and 'Door/Handle/' both lead to
        // Handle.
        if (name == "." || name.empty()) continue;
        if (name == "..") {
            at = at->Parent();
            if (!at) return fail("leads above the top");
            continue;
        }
        Object* child = ChildNamed(at->Children(), name);
        if (!child) return fail(fmt::format("finds no '{}' under '{}'", name, at->Name()));
        at = child;
    }
    return *at;
}

Object& Holder(const Node& node, Object* holder) {
    if (!holder) node.Fail("a reference by path needs an object to start from, and here there is none");
    return *holder;
}

// Adds a child's match before those below it. The object itself is not tested.
void CollectBelow(Object& object, bool deep, RefTarget target, std::vector<Tracked*>& found) {
    for (Object* child : object.Children()) {
        if (Tracked* picked = target.pickFrom(*child)) found.push_back(picked);
        if (deep) CollectBelow(*child, deep, target, found);
    }
}

}  // namespace

Tracked* ResolveRef(const Node& node, Object* holder, RefTarget target) {
    if (node.IsNull()) return nullptr;
    const std::string& path = node.Text();
    Object& from = Holder(node, holder);
    if (path == "^") {
        // The holder itself is tried first, so the nearest match wins.
        for (Object* at = &from; at; at = at->Parent()) {
            if (Tracked* picked = target.pickFrom(*at)) return picked;
        }
        node.Fail(fmt::format("no object from here upwards has a {}", target.typeName));
    }
    Object& object = FindPath(path, from, node);
    Tracked* picked = target.pickFrom(object);
    if (!picked) node.Fail(fmt::format("'{}' has no {}", path, target.typeName));
    return picked;
}

std::vector<Tracked*> ResolveRefs(const Node& node, Object* holder, RefTarget target) {
    std::vector<Tracked*> found;
    const std::vector<Node> single{node};
    for (const Node& item : node.IsList() ? node.Items() : node.IsNull() ? std::vector<Node>{} : single) {
        const std::string& path = item.Text();
        const bool deep = path == "**" || path.ends_with("/**");
        if (deep || path == "*" || path.ends_with("/*")) {
            const std::size_t cut = path.size() - (deep ? 2 : 1);
            const std::string base = cut <= 1 ? std::string(".") : path.substr(0, cut - 1);
            CollectBelow(FindPath(base == "" ? "." : base, Holder(item, holder), item), deep, target, found);
        } else if (Tracked* picked = ResolveRef(item, holder, target)) {
            found.push_back(picked);
        }
    }
    return found;
}

}  // namespace engine::detail
