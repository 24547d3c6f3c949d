/*
 * Checks Tabs, BuyItem and Indicator by themselves, each spawned from a small inline template
 * without the UI root. The tests press buttons or call the setters, then read the labels, images
 * and active flags of the child objects. CountingPage stands in as a tab's page and counts its
 * refreshes and the events that reach it from the fixture's bus.
 */
#include "app/types/Types.h"
#include "core/events/GameEventSystem.h"
#include "core/ui/BuyItem.h"
#include "core/ui/Indicator.h"
#include "core/ui/TabContent.h"
#include "core/ui/Tabs.h"
#include "core/ui/UiSeams.h"
#include "support/Sandbox.h"

namespace {

/// A page that counts its refreshes and the records it hears.
class CountingPage : public TabContent {
public:
    int updates = 0;
    int heard = 0;

protected:
    void UpdateState() override { ++updates; }
    // Counts a record of any type, so a test can emit an event that carries nothing.
    void Events_Listener(const IEvent& /*evt*/) override { ++heard; }
};

struct Ping : IEvent {};

class WidgetsTest : public testing::Test {
protected:
    // CountingPage has to be registered because kTabs names it. The seam hands out the fixture's
    // own bus, so an event emitted there reaches the pages that listen.
    WidgetsTest() {
        AddAllTypes(sandbox.Types());
        sandbox.Types().Add<CountingPage>();
        UiSeams::SessionEvents() = [this] { return &bus; };
    }

    // Members are destroyed in reverse order, so the bus must stay declared before the sandbox.
    GameEventSystem bus;  // outlives the pages, which leave it when the sandbox ends
    Sandbox sandbox;
};

// The data list pairs a button with its page and puts Hire first, which makes it the tab that
// opens at the start. Both pages begin inactive, so a page that is on was switched on by Tabs.
constexpr std::string_view kTabs = R"(
UiRect: {}
Tabs:
  data:
    - {button: Hire, content: HirePage}
    - {button: Upgrade, content: UpgradePage}
children:
  Hire: {UiRect: {}, Image: {}, Button: {}, TabBtn: {button: ., image: ., activeTexture: ui/CardTeal, inactiveTexture: ui/CardBlue}}
  Upgrade: {UiRect: {}, Image: {}, Button: {}, TabBtn: {button: ., image: ., activeTexture: ui/CardTeal, inactiveTexture: ui/CardBlue}}
  HirePage: {active: false, UiRect: {}, CountingPage: {}}
  UpgradePage: {active: false, UiRect: {}, CountingPage: {}}
)";

TEST_F(WidgetsTest, OneTabShowsItsPageAndClickingItAgainRefreshesIt) {
    engine::Object& group = sandbox.Spawn(std::string(kTabs));
    Tabs& tabs = *group.Get<Tabs>();
    auto& hire = *group.Find("HirePage")->Get<CountingPage>();
    auto& upgrade = *group.Find("UpgradePage")->Get<CountingPage>();
    std::vector<TabContent*> changes;
    // Listening starts before Initialize, because opening the first tab is reported as a change
    // too.
    tabs.OnTabChanged.Add(&tabs, [&](TabContent& page) { changes.push_back(&page); });

    tabs.Initialize();
    EXPECT_EQ(tabs.ActiveTab(), &hire);
    EXPECT_EQ(group.Find("Hire")->Get<engine::Image>()->GetSprite().Address(), "ui/CardTeal");
    EXPECT_EQ(group.Find("Upgrade")->Get<engine::Image>()->GetSprite().Address(), "ui/CardBlue");
    bus.Emit(Ping{});
    EXPECT_EQ(hire.heard, 1);

    group.Find("Upgrade")->Get<engine::Button>()->Press();
    EXPECT_FALSE(hire.GetObject().IsActiveSelf());
    bus.Emit(Ping{});
    EXPECT_EQ(hire.heard, 1);  // a hidden page hears nothing
    EXPECT_EQ(upgrade.heard, 1);
    // The first press opened the page and refreshed it once; pressing the open tab again refreshes
    // it a second time and reports it again, so the changes read hire, upgrade, upgrade.
    group.Find("Upgrade")->Get<engine::Button>()->Press();
    EXPECT_EQ(upgrade.updates, 2);
    EXPECT_EQ(changes, (std::vector<TabContent*>{&hire, &upgrade, &upgrade}));
    EXPECT_EQ(tabs.TabContents(), (std::vector<TabContent*>{&hire, &upgrade}));
}

TEST_F(WidgetsTest, ABuyItemWithoutItsOptionalPartsIgnoresThem) {
    // The template names no part for an icon, and Price serves as both the text and its shadow.
    engine::Object& item = sandbox.Spawn(R"(
UiRect: {}
BuyItem: {nameText: Name, button: Buy, ActiveState: On, InctiveState: Off}
children:
  Name: {UiRect: {}, Label: {}}
  On: {UiRect: {}}
  Off: {UiRect: {}}
  Buy:
    UiRect: {}
    Image: {}
    Button: {}
    ButtonWithText: {image: ., button: ., text: Price, shadowText: Price}
    children:
      Price: {UiRect: {}, Label: {}, LocalizedText: {}}
)");
    BuyItem& entry = *item.Get<BuyItem>();
    std::vector<int> bought;
    entry.Initialize(3, [&](BuyItem& clicked) { bought.push_back(clicked.Id()); });
    entry.SetName("Cleaner");
    // There is no image to put this on, so the call must pass without effect.
    entry.SetIcon(engine::SpriteAsset("upgrades/Cleaner"));
    entry.SetPrice("250");
    EXPECT_EQ(item.Find("Name")->Get<engine::Label>()->Text(), "Cleaner");
    EXPECT_EQ(item.Find("Buy/Price")->Get<engine::Label>()->Text(), "250");

    // The first press must not reach the callback and the second must, so the id 3 is recorded
    // exactly once.
    entry.SetInteractableButton(false);
    item.Find("Buy")->Get<engine::Button>()->Press();
    entry.SetInteractableButton(true);
    item.Find("Buy")->Get<engine::Button>()->Press();
    EXPECT_EQ(bought, std::vector<int>{3});

    entry.SetActiveState(false);
    EXPECT_FALSE(item.Find("On")->IsActiveSelf());
    EXPECT_TRUE(item.Find("Off")->IsActiveSelf());
}

TEST_F(WidgetsTest, AnIndicatorIsInProcessOnlyBetweenEmptyAndFull) {
    // RadialMask points at the ring's own object, so the fill can be read back from its Image.
    engine::Object& ring =
        sandbox.Spawn("UiRect: {}\nImage: {kind: Filled, fillMethod: Radial}\nIndicator: {RadialMask: .}\n");
    Indicator& indicator = *ring.Get<Indicator>();
    // Both ends count as not in process, while 0.001 does, so a tiny progress must not be rounded
    // down to empty.
    for (const auto [value, inProcess] : {std::pair(0.0f, false), {0.5f, true}, {1.0f, false}, {0.001f, true}}) {
        indicator.SetProgress(value);
        EXPECT_EQ(indicator.InProcess(), inProcess) << value;
        EXPECT_EQ(ring.Get<engine::Image>()->FillAmount(), value);
    }
}

}  // namespace
