#include "playtest/Autoplayer.h"

namespace playtest {

std::unique_ptr<Autoplayer> Autoplayer::MakeDefault() { return nullptr; }

}  // namespace playtest
