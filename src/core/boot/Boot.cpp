/*
 * Runs the start-up as one coroutine in which each step relies on those before it: the interface,
 * the SDK, the game data, the shop and finally the hotels controller. A missing interface root
 * throws before anything is loaded.
 */
#include "core/boot/Boot.h"

#include "core/boot/HotelsController.h"
#include "core/data/GameData.h"
#include "core/services/ServiceLocator.h"
#include "core/ui/UIController.h"
#include "offers/shop/PurchasesByAd.h"
#include "platform/SDKManager.h"
#include "sdk/LumKit.h"

void Boot::OnCreate() { Run(); }

engine::Task<> Boot::Run() {
    engine::Application::Current().SetTargetFrameRate(kFrameRate);
    const auto ui = UIController::Instance();
    if (!ui) throw std::runtime_error("The interface root must come before the boot");
    ui->Initialize();
    HotelsController::SetState(HotelsController::LoadState::LumKit);

    // The game data below is initialized from the SDK's config, so the config is read only after
    // this wait.
    co_await engine::Until([] { return LumKit::isInitialized(); });

    std::shared_ptr<GameData> data = co_await engine::LoadAsset<GameData>(std::string(GameData::kAddress));
    data->Initialize(LumKit::gameConfig());
    std::shared_ptr<kd::Purchases::PurchasesByAd> shop =
        co_await engine::LoadAsset<kd::Purchases::PurchasesByAd>(std::string(kd::Purchases::PurchasesByAd::kAddress));
    // It waits for the first hotel's session, which comes only further on.
    shop->Initialize();
    ServiceLocator<kd::Purchases::PurchasesByAd>::Register(shop.get());

    engine::Object& root = engine::Object::Create(std::string(HotelsController::kObjectName));
    // Returns only when the first hotel has loaded, so the loaded event that follows is not sent
    // early.
    co_await root.Add<HotelsController>().Initialize(std::move(data));

    LumKit::trackAplicationLoaded();
    QV::SDKManager::AddServerConfig(std::string(kAutoOfferConfig), std::string(kAutoOfferConfigKey));
}
