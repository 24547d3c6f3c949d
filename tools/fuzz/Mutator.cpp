/*
 * Spoils a text in one to four steps, each either a change to its JSON tree or a change to its raw
 * bytes. A step works on the result of the one before, so a text whose JSON was broken by a byte
 * change usually gets byte changes from then on. All choices are drawn through Below from one
 * seeded generator, so adding, dropping or reordering a draw changes every later input of the same
 * seed.
 */
#include "fuzz/Mutator.h"

#include <array>
#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

namespace fuzz {

namespace {

using Json = nlohmann::ordered_json;

/// Pieces of text that parsers and the code behind them trip over.
constexpr std::array<std::string_view, 24> kTokens = {
    "NaN",  "nan", "-1", "1e39",    "-1e39", "1e309",    "2147483648", "-2147483649", "9223372036854775808",
    "null", "~",   "{",  "}",       "[",     "]",        "\"",         "\\u0000",     "\xff\xfe",
    ": ",   "- ",  ",",  "= 1 / 0", "$x",    "0.0000001"};

/// Values of every kind, for a place that expects one.
Json Replacement(int which) {
    switch (which) {
        case 0:
            return nullptr;
        case 1:
            return -1;
        // One above the smallest 64-bit integer, which cannot be written as a plain literal: the
        // minus applies only after the digits are read, and they would overflow.
        case 2:
            return 2147483648LL;
        case 3:
            return -9223372036854775807LL;
        case 4:
            return 3.0e38;
        // Fits a double but not a float, whereas 3.0e38 above is just within a float's range.
        case 5:
            return 1.0e300;
        case 6:
            return -1.0e300;
        case 7:
            return "NaN";
        case 8:
            return "";
        case 9:
            return "x";
        case 10:
            return Json::array();
        case 11:
            return Json::object();
        case 12:
            return true;
        case 13:
            return 0;
        default:
            return "2030-01-01T12:00:00Z";
    }
}
// Counts cases 0 to 13 and the default, for Below gives 0 to 14. A new case needs a higher count,
// or the default is no longer drawn.
constexpr int kReplacements = 15;

// Lists the node itself and then everything under it, so the list is never empty and the root
// comes first. The pointers hold only until the tree changes.
void Collect(Json& node, std::vector<Json*>& all) {
    all.push_back(&node);
    if (node.is_structured())
        for (auto& child : node) Collect(child, all);
}

}  // namespace

std::string Mutator::Mutate(const std::string& text) {
    std::string result = text;
    const int changes = 1 + Below(4);
    for (int i = 0; i < changes; ++i) {
        // Two times in three the JSON is tried first; a text that does not parse falls through to
        // the bytes.
        if (Below(3) != 0 && MutateJson(result)) continue;
        result = MutateBytes(std::move(result));
    }
    return result;
}

std::string Mutator::MutateBytes(std::string text) {
    // Gives 0 for an empty text, as Below needs a count of at least 1.
    const auto at = [&] { return text.empty() ? 0 : static_cast<std::size_t>(Below(static_cast<int>(text.size()))); };
    switch (Below(5)) {
        case 0:
            if (!text.empty()) {
                char& byte = text[at()];
                // Flips a single bit: bit 5 turns 'A' (0x41) into 'a' (0x61).
                byte = static_cast<char>(static_cast<unsigned char>(byte) ^ (1U << Below(8)));
            }
            break;
        case 1: {
            const std::size_t from = at();
            // Drops up to 63 bytes; erase stops at the end of the text by itself.
            text.erase(from, static_cast<std::size_t>(Below(64)));
            break;
        }
        case 2:
            text.insert(at(), kTokens[static_cast<std::size_t>(Below(kTokens.size()))]);
            break;
        case 3: {
            const std::size_t from = at();
            // A copy, since the insertion moves the text; it may land within the stretch it was
            // taken from.
            const std::string piece = text.substr(from, static_cast<std::size_t>(Below(128)));
            text.insert(at(), piece);
            break;
        }
        default:
            // Only ever shortens: a text of 10 bytes keeps 0 to 9 of them.
            text.resize(at());
            break;
    }
    return text;
}

bool Mutator::MutateJson(std::string& text) {
    // Parses without exceptions: a bad text gives a discarded value, and the caller's text stays
    // as it was.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) return false;
    std::vector<Json*> all;
    Collect(root, all);
    // May be the root, in which case the whole document is replaced.
    Json& node = *all[static_cast<std::size_t>(Below(static_cast<int>(all.size())))];
    switch (Below(4)) {
        case 0:
        case 1:
            node = Replacement(Below(kReplacements));
            break;
        case 2:
            // a key or an item dropped
            if (node.is_object() && !node.empty()) {
                auto it = node.begin();
                std::advance(it, Below(static_cast<int>(node.size())));
                // Erased by key, while an array's item goes by position. A scalar or an empty
                // container has nothing to drop and stays, yet the step still counts as done.
                node.erase(it.key());
            } else if (node.is_array() && !node.empty()) {
                node.erase(node.begin() + Below(static_cast<int>(node.size())));
            }
            break;
        default:
            // another part of the record where this one was
            {
                // Copied before the assignment, because the source may contain the node or lie
                // within it. In [1,[2]], putting the root in place of [2] gives [1,[1,[2]]].
                Json copy = *all[static_cast<std::size_t>(Below(static_cast<int>(all.size())))];
                node = std::move(copy);
                break;
            }
    }
    // Written without indentation, so the layout of the original text is lost even where no value
    // changed.
    text = root.dump();
    return true;
}

}  // namespace fuzz
