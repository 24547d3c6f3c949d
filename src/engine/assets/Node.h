#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// A fault in designer data. The text reads "file:line: key: what is wrong".
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value of a YAML file, which remembers where it was written. Cheap to copy, and never changed.
class Node {
public:
    enum class Kind { Null, Scalar, List, Map };

    Node() = default;
    static Node Load(const std::filesystem::path& file);
    static Node Parse(const std::string& text, const std::string& fileName = "(text)");

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsScalar() const { return GetKind() == Kind::Scalar; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsMap() const { return GetKind() == Kind::Map; }

    /// The key under which the value stands; an item of a list has the list's.
    const std::string& Key() const;
    /// The items of a list, or the values of a map in file order. Null has none; any other kind fails.
    const std::vector<Node>& Items() const;
    const std::vector<Node>& Entries() const;
    /// Null when the map has no such key.
    const Node* Find(std::string_view key) const;
    /// Fails when the map has no such key.
    const Node& operator[](std::string_view key) const;
    /// Fails at the first key that is not listed.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// Each fails on a value of another shape.
    const std::string& Text() const;
    bool Bool() const;
    int Int() const;
    float Float() const;
    double Double() const;
    /// One number stands for all components.
    Vec2 AsVec2() const;
    Vec3 AsVec3() const;
    Vec4 AsVec4() const;
    Color AsColor() const;

    /// Throws a DataError that names this value's file, line and key.
    [[noreturn]] void Fail(std::string_view problem) const;

    /// Copies that differ in one respect and keep this value's place in its file.
    Node WithKey(std::string key) const;
    Node WithText(std::string text) const;
    Node WithChildren(Kind kind, std::vector<Node> children) const;

private:
    struct Data;
    friend struct YamlConverter;

    std::shared_ptr<const Data> data;
};

}  // namespace engine
