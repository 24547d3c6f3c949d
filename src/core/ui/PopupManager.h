#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/ui/PopupBase.h"
#include "engine/ui/Canvas.h"

/// Opens popups by type, one at a time: further requests wait in order of arrival unless they ask to be shown over
/// the open one. A popup is created within Show, so it shows by the time Show returns. While one is open, the world's
/// markers on the canvases below the popups' are hidden.
class PopupManager : public engine::Behaviour {
public:
    using OpenAction = std::function<void(PopupBase&)>;

    struct PopupByType {
        PopupType type = PopupType::None;
        engine::Template popup;

        DESIGNER_FIELDS(type, popup)
    };

    void Show(PopupType type, OpenAction popupOpenAction = {}, bool showOverlay = false, bool canShowMultiple = true);
    /// Hides the first open popup of the type, else drops its first waiting request, else closes it as soon as it
    /// has been created.
    void ClosePopup(PopupType type);
    /// Hides the open popups but those that cannot be declined; waiting requests stay.
    void CloseAll();
    /// For leaving a hotel: drops every waiting request and closes the open popups at once, so that none outlives
    /// the hotel it would act on.
    void Clear();

    bool PopupCreationAllowed() const { return popupCreationAllowed; }
    void SetPopupCreationAllowed(bool value);
    const std::vector<engine::Ref<PopupBase>>& ActivePopups() const { return activePopups; }
    const std::vector<PopupType>& PopupsInProgress() const { return popupsInProgress; }
    std::size_t QueuedCount() const { return popupsQueue.size(); }
    engine::Canvas* PopupCanvas() const { return canvas.Get(); }

    /// (type, shown)
    engine::Event<PopupType, bool> OnPopupStateChanged;

    void OnLateFrame() override;
    void OnDisable() override;

private:
    void Create(PopupType type, const OpenAction& popupOpenAction);
    void OnClosePopup(UiItemBase& item);
    /// Hands the first waiting request to Show, which queues it again at the end when it cannot be shown yet.
    void ShowNextQueued();
    void Release(PopupBase& popup);

    engine::Ref<engine::Object> root;
    engine::Ref<engine::Canvas> canvas;
    std::vector<PopupByType> popups;

    bool popupCreationAllowed = true;
    std::vector<std::pair<PopupType, OpenAction>> popupsQueue;
    std::vector<PopupType> popupsInProgress;
    std::vector<PopupType> popupsPendingDestroy;
    std::vector<engine::Ref<PopupBase>> activePopups;

    DESIGNER_FIELDS(root, canvas, popups)
};
