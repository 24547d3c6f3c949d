#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "app/types/Types.h"
#include "characters/items/IItemsSession.h"
#include "characters/items/ItemToCarry.h"
#include "characters/items/ItemTransferEvent.h"
#include "characters/items/ItemsHolderBase.h"
#include "characters/items/ItemsTransferData.h"
#include "core/events/GameEventSystem.h"
#include "support/Sandbox.h"

/// A hotel scene's session, as far as holders see it; it keeps every item transfer that travels on its bus.
class TestItemsSession : public engine::Behaviour, public IItemsSession {
public:
    TestItemsSession() {
        events.Listener.Add(this, [this](const IEvent& record) {
            if (const auto* transfer = record.As<ItemTransferEvent>()) transfers.push_back(*transfer);
        });
    }
    const GameEventSystem& ItemEvents() const override { return events; }
    const ItemsTransferData& ItemsTransfer() const override { return data; }

    GameEventSystem events;
    ItemsTransferData data;
    std::vector<ItemTransferEvent> transfers;
};

/// Holders made from YAML, items made by kind, and the verbs of carrying them about.
class ItemsTest : public testing::Test {
protected:
    using Kind = TransferableItemType;

    explicit ItemsTest(const Sandbox::Files& files = {}) : sandbox(WithItem(files)) {
        AddAllTypes(sandbox.Types());
        session = &engine::Object::Create("Session").Add<TestItemsSession>();
    }

    /// A holder of type T, initialised unless told otherwise.
    template <class T = ItemsHolderBase>
    T& Holder(const std::string& yaml, bool initialize = true) {
        T& holder = *sandbox.Spawn(yaml).Get<T>();
        if (initialize) holder.Initialize(*session);
        return holder;
    }

    /// Items laid straight into `holder`, from the bottom up.
    std::vector<engine::Ref<ItemToCarry>> Give(ItemsHolderBase& holder, std::initializer_list<Kind> kinds) {
        ItemsHolderBase::Items items;
        for (Kind kind : kinds) {
            ItemToCarry& item = *sandbox.Spawn("use: test/Box").Get<ItemToCarry>();
            item.ItemType = kind;
            items.emplace_back(item);
        }
        holder.ForceAddItems(items);
        return items;
    }

    static std::vector<Kind> Kinds(const ItemsHolderBase& holder) {
        std::vector<Kind> kinds;
        for (const auto& item : holder.CurrentItems()) kinds.push_back(item->ItemType);
        return kinds;
    }

    /// Runs until neither holder has a partner nor an item in the air.
    void Settle(const ItemsHolderBase& a, const ItemsHolderBase& b) {
        ASSERT_TRUE(sandbox.RunUntil(
            [&] { return !a.Partner() && !b.Partner() && !a.HasItemsInTransition() && !b.HasItemsInTransition(); },
            10));
    }

    Sandbox sandbox;
    TestItemsSession* session = nullptr;

private:
    static Sandbox::Files WithItem(Sandbox::Files files) {
        // A carried box 0.5 high; its collider only measures it.
        files.emplace_back("templates/test/Box.yaml", R"(
ItemToCarry: {}
children:
  Size: {BoxCollider: {size: [0.5, 0.5, 0.5], enabled: false}}
)");
        return files;
    }
};
