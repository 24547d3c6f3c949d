#pragma once

#include "core/ui/SlideInPopup.h"
#include "engine/ui/Button.h"

class Tabs;

/// The customisation popups of the hotel's common areas and of the rooms: tabs of customisation cards, opened by a
/// stand and closed when the player steps off it. The two differ only in their pages.
class CustomizePopup : public SlideInPopup {
public:
    void OnCreate() override;
    void OnDestroy() override;

    /// Takes no data.
    void Initialize(const PopupData& data) override;
    void Close() { OnHide(); }
    void OnClickClose() { Close(); }

private:
    engine::Ref<engine::Button> close;
    engine::Ref<::Tabs> tabs;

    DESIGNER_FIELDS_WITH(SlideInPopup, close, tabs)
};

/// The customisation popup of the hotel's common areas.
class CustomizeHotelPopup : public CustomizePopup {};

/// The customisation popup of the rooms.
class CustomizeRoomPopup : public CustomizePopup {};
