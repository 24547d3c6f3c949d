/*
 * Defines the event that tells its listeners which shop popup opened, of what type, and what led
 * the player there, as one of the OpenSource values.
 */
#pragma once

#include <string>

#include "core/events/IEvent.h"
#include "core/ui/PopupType.h"
#include "engine/base/Enum.h"

/// A shop popup opened; analytics reports the shop.
struct InappPopupOpenEvent : IEvent {
    NESTED_ENUM(OpenSource, None = 0, Popup_Alert = 1, Shop = 2, App_Start = 3, First_Unlock = 4);

    InappPopupOpenEvent(std::string popupId, PopupType popupType, OpenSource openSource)
        : popupId(std::move(popupId)), popupType(popupType), openSource(openSource) {}

    std::string popupId;
    PopupType popupType;
    OpenSource openSource;
};
