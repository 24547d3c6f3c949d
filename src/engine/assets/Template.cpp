/*
 * Keeps one prototype tree per template file and makes new objects by copying it. A Template holds
 * an address and fetches its prototype from the Prototypes service on first use. Clone copies that
 * tree, or another object, in two passes through TreeCopier, then places the copy and wakes it
 * last.
 */
#include "engine/assets/Template.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <map>

#include "engine/assets/Asset.h"
#include "engine/assets/Expander.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

constexpr std::string_view kTemplates = "templates";

/// The prototypes of the run, by file, so that two addresses of one file share one.
struct Prototypes {
    std::map<std::filesystem::path, Ref<Object>> byFile;

    Object& Get(const std::string& address) {
        const std::filesystem::path file = AssetFiles::Locate(kTemplates, address);
        // The entry starts out empty and is filled only when Make succeeds, so a file that failed
        // is read again at the next request.
        Ref<Object>& prototype = byFile[file];
        if (!prototype) prototype = Make(file);
        return *prototype;
    }

    static Object& Make(const std::filesystem::path& file) {
        const std::string name = file.stem().string();
        const Node description = detail::Expander().ExpandTemplate(file, name);
        detail::BuildGuard guard;
        Object& top = guard.Add(Object::Create(name, &detail::ObjectBuilder::Hidden()));
        detail::ObjectBuilder builder;
        builder.Fill(top, description);
        builder.Link({&top});
        // Until here an exception destroys the half-made tree. Afterwards it stays under the
        // hidden root, and it is not woken.
        guard.Release();
        return top;
    }
};

/// The class name of a behaviour that the registry does not know, for the log.
std::string ClassName(const Behaviour& behaviour) {
    int status = 0;
    // The demangled name is allocated with malloc, so it is copied into a string and then freed;
    // free accepts the null of a failed call.
    char* readable = abi::__cxa_demangle(typeid(behaviour).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : typeid(behaviour).name();
    std::free(readable);
    return name;
}

/// Copies an object, its behaviours and children; the fields follow once every copy exists.
class TreeCopier {
public:
    void Copy(Object& original, Object& copy) {
        // Objects and behaviours both go into the map, which lets the clone functions look up the
        // twin of either.
        copies[&original] = &copy;
        copy.SetLocalPosition(original.LocalPosition());
        copy.SetLocalRotation(original.LocalRotation());
        copy.SetLocalScale(original.LocalScale());
        if (!original.IsActiveSelf()) copy.SetActive(false);
        for (const auto& behaviour : original.Behaviours()) {
            const TypeRegistry::BehaviourType* type = Service<TypeRegistry>().Find(*behaviour);
            if (!type) {
                Log::Error(fmt::format("{} on {} is left out of the copy: its type is not registered",
                                       ClassName(*behaviour), original.Path()));
                continue;
            }
            Behaviour& twin = type->attach(copy);
            twin.SetEnabled(behaviour->IsEnabled());
            copies[behaviour.get()] = &twin;
            pairs.push_back({&twin, behaviour.get(), type});
        }
        for (Object* child : std::vector<Object*>(original.Children()))
            Copy(*child, Object::Create(child->Name(), &copy));
    }

    // Call it once, after Copy has returned for the whole tree: a field of the first object may
    // refer to a behaviour whose twin is made last.
    void CopyFields() const {
        for (const Pair& pair : pairs) pair.type->clone(*pair.copy, *pair.original, copies);
    }

private:
    struct Pair {
        Behaviour* copy;
        Behaviour* original;
        const TypeRegistry::BehaviourType* type;
    };

    CloneMap copies;
    std::vector<Pair> pairs;
};

}  // namespace

Object& Clone(Object& original, const Placement& placement) {
    // A copy placed inside its original is made aside first, or it would find itself among what it copies.
    Object* parent = placement.parent;
    // When Room is copied into its own child Shelf, a copy made in place would already be among
    // Shelf's children by the time the copier reached them.
    const bool inside = parent && (parent == &original || parent->IsInside(original));
    Object& copy = Object::Create(original.Name(), inside ? &detail::ObjectBuilder::Hidden() : parent);
    TreeCopier copier;
    copier.Copy(original, copy);
    copier.CopyFields();
    if (inside) detail::ObjectBuilder::Hand(copy, parent);
    // These setters come after the final parent is set, because a world position depends on it,
    // and before waking, so that the hooks see the object in its place.
    if (placement.position) copy.SetPosition(*placement.position);
    if (placement.rotation) copy.SetRotation(*placement.rotation);
    World::WakeTree(copy);
    return copy;
}

Template Template::FromData(const Node& node) {
    // A null node gives the empty template, which tests as false.
    if (node.IsNull()) return {};
    AssetFiles::CheckAddress(kTemplates, node);
    return Template(node.Text());
}

bool Template::Exists(std::string_view address) { return AssetFiles::Exists(kTemplates, address); }

Task<Template> Template::Load(std::string address) {
    // The address is used after this wait, which is why it is taken by value.
    co_await NextLoads();
    Template loaded(std::move(address));
    // Builds the prototype now, so that a faulty file fails this task and the returned template
    // already holds its tree.
    loaded.Prototype();
    co_return loaded;
}

Object& Template::Prototype() const {
    if (address.empty()) throw DataError("an empty template has no prototype");
    if (!prototype) prototype = Service<Prototypes>().Get(address);
    return *prototype;
}

void Template::ThrowMissing(std::string_view type) const {
    throw DataError(fmt::format("the template '{}' has no {}", address, type));
}

}  // namespace engine
