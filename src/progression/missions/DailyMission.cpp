/*
 * Builds the popup's rows from the list of the hotel named in its data and passes the claim and
 * video handlers down to them. Rows are kept by mission type, so a repeated Initialize rebinds the
 * existing ones instead of making more. Opening and closing also drive the ads: the native ad
 * follows OnEnable and OnDisable, the interstitial OnShow.
 */
#include "progression/missions/DailyMission.h"

#include <fmt/format.h>

#include "core/debug/Debug.h"
#include "engine/ui/UiTweens.h"
#include "platform/SDKManager.h"
#include "progression/missions/AllDailyMissionDatas.h"
#include "progression/missions/DailyMissionItem.h"

engine::Event<>& DailyMission::OnCloseInvoke() {
    static engine::Static<engine::Event<>> event;
    return *event;
}

void DailyMission::OnEnable() {
    if (_btnClose) _btnClose->OnClick.Add(this, &DailyMission::Close_OnClick);
    QV::SDKManager::ShowNativeAd();
    if (_btnDebug && QV::SDKManager::PcgMode() == QV::PackageMode::cheat)
        _btnDebug->OnClick.Add(this, &DailyMission::Debug_OnClick);
}

void DailyMission::OnDisable() {
    if (_btnClose) _btnClose->OnClick.Remove(this, &DailyMission::Close_OnClick);
    QV::SDKManager::HideNativeAd();
    // Raised on any disable, not only after a press of the close button, so listeners also hear of
    // a popup that goes away by other means.
    OnCloseInvoke()();
    if (_btnDebug) _btnDebug->OnClick.Remove(this, &DailyMission::Debug_OnClick);
}

void DailyMission::Initialize(const PopupData& data) {
    PopupBase::Initialize(data);
    const auto* own = dynamic_cast<const DailyMissionPopupData*>(&data);
    if (!own || !own->allDailyMissionDatas) {
        Debug::LogError("DailyMission needs a DailyMissionPopupData with the missions of every hotel", this);
        return;
    }
    // A copy, because `data` is only a reference and the close and debug buttons need its handler
    // and hotel later.
    popupData = *own;
    session = own->gameSession;
    _dicDatas = own->allDailyMissionDatas;
    const std::shared_ptr<DailyMissionDatas> missions = _dicDatas->Find(own->hotel);
    if (!missions) {
        Debug::LogError(fmt::format("DailyMission: no missions for {}", engine::EnumName(own->hotel)), this);
        return;
    }
    for (DailyMissionData& mission : missions->baseDailyMissionDatas) {
        // A type seen for the first time gets an empty entry, which the check below fills. Two
        // missions of one type would share a row, bound to the later one.
        engine::Ref<DailyMissionItem>& item = _items[mission.missionType];
        if (!item) {
            item = &_prefabTemplate.Instantiate<DailyMissionItem>({.parent = _itemRoot.Get()});
            // named for what it counts, so that a row can be found by its mission
            item->GetObject().SetName(std::string(engine::EnumName(mission.missionType)));
            item->GetObject().SetLocalPosition({0, 0, 0});
            item->GetObject().SetLocalScale(engine::Vec3{1});
        }
        // Must precede the row's Initialize, which reads the progress at once: the prefix picks
        // the hotel's keys and drops cached values.
        mission.SetPrefix(std::string(engine::EnumName(own->hotel)));
        item->Initialize(mission, own->rewardHandler, own->videoHandler, own->isAdReady);
    }
}

DailyMissionItem* DailyMission::Item(DailyMissionType type) const {
    const engine::Ref<DailyMissionItem>* item = _items.Find(type);
    return item ? item->Get() : nullptr;
}

void DailyMission::OnShow() {
    SlideInPopup::OnShow();
    QV::SDKManager::ShowInterstitial(std::string(kInterstitial));
}

void DailyMission::Close_OnClick() {
    if (popupData.closeHandler) popupData.closeHandler();
}

void DailyMission::Debug_OnClick() {
    // Stays null until Initialize has received usable data.
    if (!_dicDatas) return;
    const std::shared_ptr<DailyMissionDatas> missions = _dicDatas->Find(popupData.hotel);
    if (!missions) return;
    for (const DailyMissionData& mission : missions->baseDailyMissionDatas) {
        Debug::Log(fmt::format("{}{}_{}_{}", kDebugPrefix, engine::EnumName(mission.missionType),
                               mission.CompleteTimes(), mission.Target()));
    }
}
