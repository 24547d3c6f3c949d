/*
 * Holds the parts of the codecs that need no template: plain values come from the node's own
 * conversions, while enum members and registered choices are looked up by a linear scan. The
 * look-ups by name gather the names they pass, so that a failure can list what would have been
 * accepted.
 */
#include "engine/assets/Codecs.h"

#include <fmt/format.h>

#include "engine/assets/TypeRegistry.h"
#include "engine/base/Static.h"

namespace engine::detail {

void ReadPlain(bool& value, const Node& node) { value = node.Bool(); }
void ReadPlain(int& value, const Node& node) { value = node.Int(); }
void ReadPlain(float& value, const Node& node) { value = node.Float(); }
void ReadPlain(double& value, const Node& node) { value = node.Double(); }
void ReadPlain(std::string& value, const Node& node) { value = node.Text(); }
void ReadPlain(Vec2& value, const Node& node) { value = node.AsVec2(); }
void ReadPlain(Vec3& value, const Node& node) { value = node.AsVec3(); }
void ReadPlain(Vec4& value, const Node& node) { value = node.AsVec4(); }
void ReadPlain(Color& value, const Node& node) { value = node.AsColor(); }
// Keeps the node itself, undecoded.
void ReadPlain(Node& value, const Node& node) { value = node; }

int ReadEnum(const Node& node, const std::vector<EnumMember>& members) {
    const std::string& name = node.Text();
    std::string known;
    for (const EnumMember& member : members) {
        if (member.name == name) return member.value;
        known += fmt::format("{}{}", known.empty() ? "" : ", ", member.name);
    }
    node.Fail(fmt::format("'{}' is none of {}", name, known));
}

const Choice& FindChoice(const std::type_info& base, const Node& name) {
    std::string known;
    for (const Choice& choice : Service<TypeRegistry>().Choices()) {
        // The same name may be registered under another base, so only choices for this field's
        // base are compared or listed.
        if (*choice.base != base) continue;
        if (choice.name == name.Text()) return choice;
        known += fmt::format("{}{}", known.empty() ? "" : ", ", choice.name);
    }
    name.Fail(fmt::format("'{}' is no type this field can hold (it can hold: {})", name.Text(),
                          known.empty() ? "none" : known));
}

// Serves cloning, where the object exists and its type is known. The match is exact: a class
// derived from a registered choice does not pass for it. With no node to blame, the error is
// thrown directly.
const Choice& FindChoice(const std::type_info& base, const std::type_info& type) {
    for (const Choice& choice : Service<TypeRegistry>().Choices()) {
        if (*choice.base == base && *choice.type == type) return choice;
    }
    throw DataError(fmt::format("a field holds a {} that was not registered as one of its choices", type.name()));
}

}  // namespace engine::detail
