#include <fmt/format.h>

#include <stdexcept>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

namespace {

/// Slot 0 holds a generation that no lifeline carries, so empty lifelines are never alive, even before the first
/// Tracked exists.
constexpr std::uint32_t kNoGeneration = 0;
constexpr std::uint32_t kEmptyTable[1] = {kNoGeneration};

/// Never freed: Tracked objects with static storage may end after everything else.
struct GenerationTable {
    std::vector<std::uint32_t> generations{kNoGeneration};
    std::vector<std::uint32_t> freeSlots;
};

GenerationTable& Table() {
    static auto* table = new GenerationTable();
    return *table;
}

}  // namespace

constinit const std::uint32_t* Lifeline::generations = kEmptyTable;

Tracked::Tracked() {
    GenerationTable& table = Table();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(1);
        Lifeline::generations = table.generations.data();
    }
    lifeline.slot = table.freeSlots.back();
    table.freeSlots.pop_back();
    lifeline.generation = table.generations[lifeline.slot];
}

void Tracked::CutLifeline() {
    if (lifeline.slot == 0) return;
    GenerationTable& table = Table();
    std::uint32_t& generation = table.generations[lifeline.slot];
    // Skipping the generation of slot 0 keeps a wrapped counter from matching an empty lifeline's.
    if (++generation == kNoGeneration) ++generation;
    table.freeSlots.push_back(lifeline.slot);
    lifeline = Lifeline{};
}

void ThrowEmptyRef(std::string_view type) {
    throw std::logic_error(fmt::format("A Ref<{}> was used after its target was destroyed, or while empty", type));
}

}  // namespace engine
