#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace fuzz {

/// Makes bad input out of good: flips, cuts and splices bytes, and in JSON replaces values with others of the wrong
/// kind (negative, huge, not a number, null, empty), drops keys and copies items. The same seed, the same inputs.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random(seed) {}

    /// One to four changes of `text`.
    std::string Mutate(const std::string& text);
    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

private:
    std::string MutateBytes(std::string text);
    /// False when the text is no JSON.
    bool MutateJson(std::string& text);

    std::mt19937_64 random;
};

}  // namespace fuzz
