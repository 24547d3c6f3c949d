#pragma once

namespace playtest {

/// The whole `playtest` program, from its command line to its exit code: 0, 1 if any command failed, or the
/// command line's own error.
int RunProgram(int argc, char** argv);

}  // namespace playtest
