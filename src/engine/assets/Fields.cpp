/*
 * Pairs the name text of DESIGNER_FIELDS with type-erased member addresses, then reads or clones
 * each member through the function pointers stored beside it. Append fills the list first, and
 * Read and CloneFrom walk it. The list holds raw addresses into the record and views into the
 * macro's text, so it must not outlive the record.
 */
#include "engine/assets/Fields.h"

#include <fmt/format.h>

namespace engine {

void FieldList::Append(std::string_view names, std::initializer_list<Field> added) {
    // The names arrive as the macro's argument text, "a, b, c", possibly broken over lines by the formatter.
    constexpr std::string_view kSpace = " \t\r\n";
    for (Field field : added) {
        const std::size_t start = names.find_first_not_of(kSpace);
        if (start == std::string_view::npos) throw std::logic_error("DESIGNER_FIELDS lists fewer names than members");
        names.remove_prefix(start);
        const std::size_t comma = names.find(',');
        // Without a comma the rest of the text is the name. From "a,\n b" the first pass takes "a"
        // and leaves "\n b", whose leading space the next pass strips.
        std::string_view name = names.substr(0, comma);
        name = name.substr(0, name.find_last_not_of(kSpace) + 1);
        field.name = name;
        fields.push_back(field);
        names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
    }
}

void FieldList::Read(const Node& node, Object* holder, std::string_view typeName, std::string_view ignoredKey) const {
    if (!node.IsNull() && !node.IsMap()) node.Fail(fmt::format("expected the fields of {} as a map", typeName));
    // A null node has no entries, so the record keeps the values it had.
    for (const Node& entry : node.Entries()) {
        const auto field = std::find_if(fields.begin(), fields.end(),
                                        [&](const Field& candidate) { return candidate.name == entry.Key(); });
        if (field != fields.end()) {
            field->read(field->address, entry, holder);
        } else if (entry.Key() != ignoredKey) {
            std::string known;
            for (const Field& candidate : fields)
                known += fmt::format("{}{}", known.empty() ? "" : ", ", candidate.name);
            entry.Fail(fmt::format("{} has no such field (it has: {})", typeName, known.empty() ? "none" : known));
        }
    }
}

void FieldList::CloneFrom(const FieldList& original, const CloneMap& copies) const {
    // Both lists come from one class, so the fields pair up by position.
    for (std::size_t i = 0; i < fields.size() && i < original.fields.size(); ++i) {
        fields[i].clone(fields[i].address, original.fields[i].address, copies);
    }
}

}  // namespace engine
