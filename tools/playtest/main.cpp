// The scripted player: runs the real game on a virtual clock and plays it by a script of commands, as a player
// would, printing one line of JSON for each.

#include "playtest/Program.h"

int main(int argc, char** argv) { return playtest::RunProgram(argc, argv); }
