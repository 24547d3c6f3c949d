#pragma once

#include "core/money/CostData.h"
#include "engine/assets/Fields.h"

// How designers write money. A price is `{Dollar: 15}`, or a bare number for dollars. A cost is a price, or a list of
// prices paid together; `[]` is a cost of nothing. A cost record is `{Id: Zone_1.Room_02, costs: [15, 100, 200]}`.

/// A cost of exactly this price (Cost's own constructor keeps only ad prices).
inline Cost CostOf(Price price) {
    Cost cost;
    cost.Price.push_back(price);
    return cost;
}

namespace engine {

template <>
struct Codec<::Price> {
    static void Read(::Price& price, const Node& node, Object* holder);
    static void Clone(::Price& copy, ::Price& original, const CloneMap&) { copy = original; }
};

template <>
struct Codec<::Cost> {
    static void Read(::Cost& cost, const Node& node, Object* holder);
    static void Clone(::Cost& copy, ::Cost& original, const CloneMap&) { copy = original; }
};

template <>
struct Codec<::CostData> {
    static void Read(::CostData& data, const Node& node, Object* holder);
    static void Clone(::CostData& copy, ::CostData& original, const CloneMap&) { copy = original; }
};

}  // namespace engine
