#pragma once

#include <cstdint>
#include <string>

namespace playtest {

/// A fingerprint of what a run leaves behind: every preference, and the name and position of every object, in the
/// order of the hierarchy. The same seed, clock and script give the same one, on any run of the same build.
std::uint64_t HashState();
/// Sixteen hexadecimal digits.
std::string HashText(std::uint64_t hash);

}  // namespace playtest
