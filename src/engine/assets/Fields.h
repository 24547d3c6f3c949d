#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/assets/Node.h"
#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Object.h"

/// Lists the members of a behaviour, record or data asset that designers set. Loading, cloning and validation follow
/// from it. It stands last in the class. A field may be:
///   bool, int, float, double, std::string, Vec2, Vec3, Vec4, Color, Node, or a NAMED_ENUM;
///   Ref<Object> or Ref<a behaviour>, by path;  Template or Asset<T>, by address;
///   a record with DESIGNER_FIELDS, or any type with `static T FromData(const Node&)`;
///   std::shared_ptr<Base>, written `{type: Derived, ...}` (see TypeRegistry::AddChoice);
///   std::vector, std::optional or OrderedMap of these.
/// A type with a method `void Validate(const Node& source)` has it called after its fields were read.
#define DESIGNER_FIELDS(...)                                  \
public:                                                       \
    template <class FieldVisitor>                             \
    void VisitFields(FieldVisitor& visitFields) {             \
        visitFields(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }

/// DESIGNER_FIELDS for a class that adds fields to those of its base.
#define DESIGNER_FIELDS_WITH(Base, ...)           \
public:                                           \
    template <class FieldVisitor>                 \
    void VisitFields(FieldVisitor& visitFields) { \
        Base::VisitFields(visitFields);           \
        visitFields(#__VA_ARGS__, __VA_ARGS__);   \
    }

namespace engine {

/// The copies made so far, by original, so that references inside a cloned tree follow the clone.
using CloneMap = std::unordered_map<const Tracked*, Tracked*>;

/// How one type of field is read and cloned. `holder` is the object that paths start from, null in a data asset.
template <class T>
struct Codec;

/// The designer fields of one record.
class FieldList {
public:
    template <class Record>
    static FieldList Of(Record& record) {
        FieldList list;
        if constexpr (requires { record.VisitFields(list); }) record.VisitFields(list);
        return list;
    }

    template <class... T>
    void operator()(std::string_view names, T&... members) {
        Append(names, {Field{{}, &members, &ReadMember<T>, &CloneMember<T>}...});
    }

    /// Fails on a key that is neither a field nor `ignoredKey`.
    void Read(const Node& node, Object* holder, std::string_view typeName, std::string_view ignoredKey) const;
    void CloneFrom(const FieldList& original, const CloneMap& copies) const;

private:
    struct Field {
        std::string_view name;
        void* address;
        void (*read)(void* address, const Node& node, Object* holder);
        void (*clone)(void* address, void* original, const CloneMap& copies);
    };

    template <class T>
    static void ReadMember(void* address, const Node& node, Object* holder) {
        Codec<T>::Read(*static_cast<T*>(address), node, holder);
    }
    template <class T>
    static void CloneMember(void* address, void* original, const CloneMap& copies) {
        Codec<T>::Clone(*static_cast<T*>(address), *static_cast<T*>(original), copies);
    }
    void Append(std::string_view names, std::initializer_list<Field> added);

    std::vector<Field> fields;
};

/// Fills `record` from a map, leaving the fields that the map does not name as they are.
template <class Record>
void ReadFields(Record& record, const Node& node, Object* holder = nullptr, std::string_view ignoredKey = {}) {
    FieldList::Of(record).Read(node, holder, TypeName<Record>(), ignoredKey);
    if constexpr (requires { record.Validate(node); }) record.Validate(node);
}

template <class Record>
void CloneFields(Record& copy, Record& original, const CloneMap& copies) {
    FieldList::Of(copy).CloneFrom(FieldList::Of(original), copies);
}

/// Any value that could be a field.
template <class T>
T ReadValue(const Node& node, Object* holder = nullptr) {
    T value{};
    Codec<T>::Read(value, node, holder);
    return value;
}

}  // namespace engine

#include "engine/assets/Codecs.h"
