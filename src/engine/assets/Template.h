#pragma once

#include <optional>
#include <string>

#include "engine/assets/Node.h"
#include "engine/async/Task.h"
#include "engine/scene/Object.h"

namespace engine {

/// Where a new object goes. Without a position or rotation it keeps the original's local one.
struct Placement {
    /// Null is the top of the active scene.
    Object* parent = nullptr;
    std::optional<Vec3> position{};  ///< in the world
    std::optional<Quat> rotation{};
};

/// Copies an object with its children and their designer fields. References inside the copied tree follow the copy.
/// OnCreate and OnEnable have run when it returns.
Object& Clone(Object& original, const Placement& placement = {});

/// An object tree of assets/templates, named by its address. It is read on first use and kept for the whole run, so
/// there is nothing to release.
class Template {
public:
    Template() = default;
    explicit Template(std::string address) : address(std::move(address)) {}

    static Template FromData(const Node& node);
    static bool Exists(std::string_view address);
    /// Reads the template on a later frame.
    static Task<Template> Load(std::string address);

    explicit operator bool() const { return !address.empty(); }
    const std::string& Address() const { return address; }
    bool operator==(const Template&) const = default;

    /// The original, for reading its designer fields. It is in no scene and none of its hooks ever run.
    Object& Prototype() const;

    Object& Instantiate(const Placement& placement = {}) const { return Clone(Prototype(), placement); }
    /// Returns the T on the new object, and throws when the template has none.
    template <class T>
    T& Instantiate(const Placement& placement = {}) const {
        if (!Prototype().Get<T>()) ThrowMissing(TypeName<T>());
        return *Instantiate(placement).Get<T>();
    }

private:
    [[noreturn]] void ThrowMissing(std::string_view type) const;

    std::string address;
    mutable Ref<Object> prototype;
};

}  // namespace engine
