#pragma once

namespace bench {

/// The engine's frame on a busy scene without drawing: 8,000 objects, most of them idle, 600 triggers and 150 agents
/// walking between them.
void RunEngineBench();

}  // namespace bench
