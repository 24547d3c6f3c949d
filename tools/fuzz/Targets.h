#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

/// One kind of input that the game reads: how to try a text of it, and where good examples of it lie.
struct Target {
    std::string name;
    /// Feeds the text to the game's reader inside the running application. A clear error is fine; a crash, a hang or
    /// a wrong answer is not: it throws Fault.
    void (*run)(const std::string& text);
    /// Shipped files to start from, below the asset folder.
    std::vector<std::filesystem::path> seeds;
    /// A good example made by the game itself, when it ships none.
    std::string (*example)() = nullptr;
};

/// What a reader did wrong with an input.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The saved record, the publisher settings, the three balance texts and designer YAML.
const std::vector<Target>& Targets();
const Target* FindTarget(std::string_view name);

/// Runs a target with the log quiet, so that the errors the reader is meant to log do not count. False, with the
/// fault, when it failed.
bool TryInput(const Target& target, const std::string& text, std::string& fault);

}  // namespace fuzz
