/*
 * Folds the preferences and then the object trees of the scenes into one 64-bit number, byte by
 * byte. Each step depends on the value so far, so the order of the calls is part of the result:
 * adding, dropping or swapping one changes the fingerprints.
 */
#include "playtest/StateHash.h"

#include <fmt/format.h>

#include <bit>
#include <string_view>
#include <variant>

#include "engine/Engine.h"
#include "engine/storage/Preferences.h"

namespace playtest {

namespace {

/// FNV-1a: simple, and the same on every machine, unlike std::hash.
class Fnv {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * kPrime;
    }
    // The length goes in first to keep neighbours apart: "ab" then "c" would otherwise feed the
    // same bytes as "a" then "bc".
    void Text(std::string_view text) {
        Number(text.size());
        Bytes(text.data(), text.size());
    }
    void Number(std::uint64_t number) { Bytes(&number, sizeof number); }
    void Float(float number) {
        // -0 and 0 are one position.
        Number(std::bit_cast<std::uint32_t>(number == 0 ? 0.0f : number));
    }

    std::uint64_t Value() const { return value; }

private:
    static constexpr std::uint64_t kOffset = 14695981039346656037ull;
    static constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t value = kOffset;
};

void HashPreferences(Fnv& hash) {
    for (const auto& [key, value] : engine::Service<engine::Preferences>().All()) {
        hash.Text(key);
        // The type's index keeps apart values of different types that have the same bits, such as
        // false and the integer 0.
        hash.Number(value.index());
        std::visit(
            [&](const auto& held) {
                using Held = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<Held, std::string>) {
                    hash.Text(held);
                } else {
                    // The cast compiles only for types of exactly 64 bits, so a preference type of
                    // another size needs a branch of its own.
                    hash.Number(std::bit_cast<std::uint64_t>(held));
                }
            },
            value);
    }
}

void HashTree(Fnv& hash, const engine::Object& object) {
    hash.Text(object.Name());
    const engine::Vec3 position = object.Position();
    for (int axis = 0; axis < 3; ++axis) hash.Float(position[axis]);
    // The count records the shape of the tree. Without it, A holding B and C would hash like A
    // holding B that holds C, if names and positions agree.
    hash.Number(object.Children().size());
    for (const engine::Object* child : object.Children()) HashTree(hash, *child);
}

}  // namespace

std::uint64_t HashState() {
    Fnv hash;
    HashPreferences(hash);
    for (const engine::Object* top : engine::Scenes::TopObjects()) HashTree(hash, *top);
    return hash.Value();
}

std::string HashText(std::uint64_t hash) { return fmt::format("{:016x}", hash); }

}  // namespace playtest
