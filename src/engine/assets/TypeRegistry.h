/*
 * Maps class names and run-time types to functions that attach, read and copy a behaviour, so that
 * builders and copiers can work without knowing the class. Add fills both maps through
 * AddBehaviour, while AddChoice lists the derived classes that a shared pointer field may hold.
 */
#pragma once

#include <typeindex>
#include <unordered_map>

#include "engine/assets/Fields.h"

namespace engine {

/// The types that data files may name, by their class names without namespace. Reached as Service<TypeRegistry>().
class TypeRegistry {
public:
    // The functions read and clone cast to the real class without a check, so pass them only
    // behaviours of the type that this entry describes.
    struct BehaviourType {
        std::string_view name;
        Behaviour& (*attach)(Object& object);
        void (*read)(Behaviour& behaviour, const Node& node);
        void (*clone)(Behaviour& copy, Behaviour& original, const CloneMap& copies);
    };

    template <class... T>
    void Add() {
        (AddBehaviour(typeid(T), Describe<T>()), ...);
    }

    /// Lets a std::shared_ptr<Base> field hold any of the derived classes.
    template <class Base, class... Derived>
    void AddChoice() {
        (choices.push_back(DescribeChoice<Base, Derived>()), ...);
    }

    /// Null when there is no such type.
    const BehaviourType* Find(std::string_view name) const;
    // Goes by the exact run-time class: one derived from a registered class is not found unless it
    // is registered itself.
    const BehaviourType* Find(const Behaviour& behaviour) const;
    const std::vector<detail::Choice>& Choices() const { return choices; }

private:
    template <class T>
    static BehaviourType Describe() {
        return {TypeName<T>(), [](Object& object) -> Behaviour& { return object.Attach<T>(); },
                [](Behaviour& behaviour, const Node& node) {
                    ReadFields(static_cast<T&>(behaviour), node, &behaviour.GetObject(), "enabled");
                },
                [](Behaviour& copy, Behaviour& original, const CloneMap& copies) {
                    CloneFields(static_cast<T&>(copy), static_cast<T&>(original), copies);
                }};
    }

    template <class Base, class Derived>
    static detail::Choice DescribeChoice() {
        return {&typeid(Base), &typeid(Derived), TypeName<Derived>(),
                [](const Node& node, Object* holder) -> std::shared_ptr<void> {
                    auto value = std::make_shared<Derived>();
                    ReadFields(*value, node, holder, "type");
                    // The void pointer must hold the address of the Base part, because the copying
                    // function below casts it back to Base before it goes on to Derived. The two
                    // addresses can differ.
                    return std::shared_ptr<Base>(value);
                },
                [](void* original, const CloneMap& copies) -> std::shared_ptr<void> {
                    auto copy = std::make_shared<Derived>();
                    CloneFields(*copy, static_cast<Derived&>(*static_cast<Base*>(original)), copies);
                    return std::shared_ptr<Base>(copy);
                }};
    }

    // Adding the same class again replaces its entry; another class whose name is taken is logged
    // and left out.
    void AddBehaviour(const std::type_info& type, BehaviourType description);

    std::unordered_map<std::type_index, BehaviourType> byType;
    // The keys are views, so the characters of a name must live as long as the registry.
    std::unordered_map<std::string_view, const BehaviourType*> byName;
    std::vector<detail::Choice> choices;
};

}  // namespace engine
