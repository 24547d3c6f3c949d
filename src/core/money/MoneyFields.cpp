/*
 * Reads money from designers' nodes in layers: a cost record reads its costs, a cost its prices, a
 * price its currency and value. Lists are cleared first, so a second read replaces the earlier
 * content.
 */
#include "core/money/MoneyFields.h"

namespace engine {

void Codec<::Price>::Read(::Price& price, const Node& node, Object* /*holder*/) {
    if (node.IsScalar()) {
        price = ::Price(Currency::Dollar, node.Float());
        return;
    }
    // Two currencies in one map are refused; prices paid together are written as a list.
    if (!node.IsMap() || node.Entries().size() != 1) node.Fail("A price is one currency and its value: {Dollar: 15}");
    const Node& entry = node.Entries().front();
    // The currency stands in the entry's key, so the key is handed over as text for the enum
    // reader.
    price = ::Price(ReadValue<Currency>(entry.WithText(entry.Key())), entry.Float());
}

void Codec<::Cost>::Read(::Cost& cost, const Node& node, Object* holder) {
    cost.Price.clear();
    if (node.IsList()) {
        for (const Node& item : node.Items()) Codec<::Price>::Read(cost.Price.emplace_back(), item, holder);
    } else {
        Codec<::Price>::Read(cost.Price.emplace_back(), node, holder);
    }
}

void Codec<::CostData>::Read(::CostData& data, const Node& node, Object* holder) {
    node.AllowOnly({"Id", "costs"});
    data.Id = node["Id"].Text();
    data.costs.clear();
    if (const Node* costs = node.Find("costs")) {
        for (const Node& item : costs->Items()) Codec<::Cost>::Read(data.costs.emplace_back(), item, holder);
    }
}

}  // namespace engine
