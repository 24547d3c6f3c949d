/*
 * Defines how a field of each type is read from a Node and cloned from another object. The primary
 * Codec handles records, enums and plain values; the specialisations handle references, containers
 * and shared pointers, and recurse into the codec of what they hold. Reading passes `holder` down
 * to where references are resolved. Cloning passes down `copies`, which leads from an original to
 * its copy.
 */
#pragma once

#include "engine/assets/Fields.h"

namespace engine {

namespace detail {

void ReadPlain(bool& value, const Node& node);
void ReadPlain(int& value, const Node& node);
void ReadPlain(float& value, const Node& node);
void ReadPlain(double& value, const Node& node);
void ReadPlain(std::string& value, const Node& node);
void ReadPlain(Vec2& value, const Node& node);
void ReadPlain(Vec3& value, const Node& node);
void ReadPlain(Vec4& value, const Node& node);
void ReadPlain(Color& value, const Node& node);
void ReadPlain(Node& value, const Node& node);
int ReadEnum(const Node& node, const std::vector<EnumMember>& members);

/// What a reference field is looking for.
struct RefTarget {
    std::string_view typeName;
    // Lets the resolving functions stay free of templates: Codec<Ref<T>> supplies a function that
    // gets its T out of an object.
    Tracked* (*pickFrom)(Object& object);
};
/// Null for a null node.
Tracked* ResolveRef(const Node& node, Object* holder, RefTarget target);
/// A list of paths, or one path; any of them may end in "/*" or "/**".
std::vector<Tracked*> ResolveRefs(const Node& node, Object* holder, RefTarget target);

/// One of the classes that a std::shared_ptr field may hold. The pointers are to the field's base class.
struct Choice {
    const std::type_info* base;
    const std::type_info* type;
    std::string_view name;
    std::shared_ptr<void> (*read)(const Node& node, Object* holder);
    // `original` and the result are untyped, so both sides must agree on the base class: Codec
    // casts the result straight back to a pointer to the field's type.
    std::shared_ptr<void> (*clone)(void* original, const CloneMap& copies);
};
const Choice& FindChoice(const std::type_info& base, const Node& name);
const Choice& FindChoice(const std::type_info& base, const std::type_info& type);

}  // namespace detail

template <class T>
struct Codec {
    static constexpr bool kHasFields = requires(T& record, FieldList& list) { record.VisitFields(list); };

    static void Read(T& value, const Node& node, Object* holder) {
        // The order matters: a type with its own FromData is read through it even if it has fields
        // as well, and Clone makes the same choice by assigning such a type whole.
        if constexpr (requires { T::FromData(node); }) {
            value = T::FromData(node);
        } else if constexpr (kHasFields) {
            ReadFields(value, node, holder);
        } else if constexpr (NamedEnum<T>) {
            value = static_cast<T>(detail::ReadEnum(node, EnumMembers<T>()));
        } else {
            detail::ReadPlain(value, node);
        }
    }

    static void Clone(T& copy, T& original, const CloneMap& copies) {
        if constexpr (kHasFields && !requires(Node node) { T::FromData(node); }) {
            CloneFields(copy, original, copies);
        } else {
            copy = original;
        }
    }
};

template <class T>
struct Codec<Ref<T>> {
    static_assert(sizeof(T) > 0,
                  "Include the header of a referenced type where the type that refers to it is registered");

    // Object stands for itself; another T is looked up on the object. The cast is dynamic so that
    // T may also be an interface that does not derive from Tracked, and it passes a null on as
    // null.
    static Tracked* PickFrom(Object& object) {
        if constexpr (std::same_as<T, Object>) {
            return &object;
        } else {
            return dynamic_cast<Tracked*>(object.Get<T>().Get());
        }
    }
    static constexpr detail::RefTarget kTarget{TypeName<T>(), &PickFrom};

    static void Read(Ref<T>& value, const Node& node, Object* holder) {
        value = Ref<Tracked>(detail::ResolveRef(node, holder, kTarget)).As<T>();
    }
    static void Clone(Ref<T>& copy, Ref<T>& original, const CloneMap& copies) {
        // A reference to something that is being copied along is turned to the copy; one that
        // points outside the copied objects keeps its target. Without this, a copy would go on
        // referring to parts of its original.
        const auto inside = copies.find(dynamic_cast<const Tracked*>(original.Get()));
        copy = inside == copies.end() ? original : Ref<Tracked>(inside->second).As<T>();
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Node& node, Object* holder) {
        list.clear();
        // Only the codec of a Ref has kTarget. Such a list is resolved as a whole, since one path
        // with a wildcard can yield several elements.
        if constexpr (requires { Codec<T>::kTarget; }) {
            using Target = std::remove_pointer_t<decltype(T{}.Get())>;
            for (Tracked* found : detail::ResolveRefs(node, holder, Codec<T>::kTarget)) {
                list.push_back(Ref<Tracked>(found).As<Target>());
            }
        } else {
            for (const Node& item : node.Items()) Codec<T>::Read(list.emplace_back(), item, holder);
        }
    }
    static void Clone(std::vector<T>& copy, std::vector<T>& original, const CloneMap& copies) {
        copy.clear();
        for (T& item : original) Codec<T>::Clone(copy.emplace_back(), item, copies);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Node& node, Object* holder) {
        value.reset();
        // The assignment creates a default T and the dereference hands it to the codec to fill in
        // place. A null node leaves the optional empty.
        if (!node.IsNull()) Codec<T>::Read(*(value = T{}), node, holder);
    }
    static void Clone(std::optional<T>& copy, std::optional<T>& original, const CloneMap& copies) {
        copy.reset();
        if (original) Codec<T>::Clone(*(copy = T{}), *original, copies);
    }
};

template <class Key, class Value>
struct Codec<OrderedMap<Key, Value>> {
    static void Read(OrderedMap<Key, Value>& map, const Node& node, Object* holder) {
        map.clear();
        for (const Node& entry : node.Entries()) {
            // A key is bare text, so it is wrapped in a node of its own and read like a value;
            // that lets Key be an enum or a number as well as a string.
            Codec<Value>::Read(map[ReadValue<Key>(entry.WithText(entry.Key()))], entry, holder);
        }
    }
    static void Clone(OrderedMap<Key, Value>& copy, OrderedMap<Key, Value>& original, const CloneMap& copies) {
        copy.clear();
        for (auto& [key, value] : original) Codec<Value>::Clone(copy[key], value, copies);
    }
};

/// With a `type` key, one of the registered choices; without, a plain T.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const Node& node, Object* holder) {
        value.reset();
        if (node.IsNull()) return;
        if constexpr (std::is_polymorphic_v<T>) {
            // An abstract T cannot be made by itself, so it goes to the registered choices even
            // without a `type` key. A concrete polymorphic T does so only when the key is there,
            // and a T without virtual functions does not look for it.
            if (std::is_abstract_v<T> || node.Find("type")) {
                value = std::static_pointer_cast<T>(detail::FindChoice(typeid(T), node["type"]).read(node, holder));
                return;
            }
        }
        if constexpr (!std::is_abstract_v<T>) ReadFields(*(value = std::make_shared<T>()), node, holder);
    }
    static void Clone(std::shared_ptr<T>& copy, std::shared_ptr<T>& original, const CloneMap& copies) {
        copy.reset();
        T* source = original.get();
        if (!source) return;
        // For a polymorphic T, typeid of the dereferenced pointer gives the class the object
        // really has. A derived object must be cloned by its own choice, as CloneFields on T would
        // lose what the derived class adds.
        if (typeid(*source) != typeid(T)) {
            copy = std::static_pointer_cast<T>(detail::FindChoice(typeid(T), typeid(*source)).clone(source, copies));
        } else if constexpr (!std::is_abstract_v<T>) {
            CloneFields(*(copy = std::make_shared<T>()), *source, copies);
        }
    }
};

}  // namespace engine
