/*
 * Turns requests for popups into open ones, normally one at a time. Show either creates the popup
 * at once or queues the request; Create builds it from the template of its type, lists it in
 * activePopups, shows it and runs the open action. A popup's OnClose leads to OnClosePopup, which
 * releases it and, when no other is open or being built, opens the next in the queue. Two further
 * lists, popupsInProgress and popupsPendingDestroy, remember a close requested while its popup is
 * still being built.
 */
#include "core/ui/PopupManager.h"

#include <algorithm>

#include "core/debug/Debug.h"
#include "engine/ui/UiSystem.h"

namespace {

/// Takes out one occurrence; false when there is none.
template <class List, class Value>
bool RemoveOne(List& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

}  // namespace

void PopupManager::OnLateFrame() {
    const bool open = std::ranges::any_of(activePopups, [](const engine::Ref<PopupBase>& popup) { return !!popup; });
    engine::Service<engine::UiSystem>().HidePinsBelow(open && canvas ? std::optional(canvas->SortOrder())
                                                                     : std::nullopt);
}

// OnLateFrame no longer runs once this is disabled, so the pins would stay hidden.
void PopupManager::OnDisable() { engine::Service<engine::UiSystem>().HidePinsBelow(std::nullopt); }

void PopupManager::Show(PopupType type, OpenAction popupOpenAction, bool showOverlay, bool canShowMultiple) {
    // A popup destroyed by somebody else must not hold up the queue for ever.
    std::erase_if(activePopups, [](const engine::Ref<PopupBase>& popup) { return !popup; });
    // An overlay may open above other popups, but it too waits while creation is not allowed.
    if ((activePopups.empty() || showOverlay) && popupCreationAllowed) {
        Create(type, popupOpenAction);
        return;
    }
    // Duplicates are refused only here, on the way into the queue; a request that can open at once
    // is not compared with the popups already shown.
    if (!canShowMultiple) {
        const bool active = std::ranges::any_of(activePopups, [type](const engine::Ref<PopupBase>& popup) {
            return popup && popup->GetPopupType() == type;
        });
        const bool queued = std::ranges::any_of(popupsQueue, [type](const auto& entry) { return entry.first == type; });
        if (active || queued) return;
    }
    popupsQueue.emplace_back(type, std::move(popupOpenAction));
}

void PopupManager::Create(PopupType type, const OpenAction& popupOpenAction) {
    const auto row = std::ranges::find_if(popups, [type](const PopupByType& entry) { return entry.type == type; });
    if (row == popups.end()) {
        Debug::LogError("Missing popup of type " + std::string(engine::EnumName(type)), this);
        return;
    }
    // Marked before the template is built, so that a ClosePopup made during the build finds the
    // type and notes a pending close.
    popupsInProgress.push_back(type);
    PopupBase* popup = nullptr;
    try {
        popup = &row->popup.Instantiate<PopupBase>({.parent = root.Get()});
    } catch (const std::exception& error) {
        // A broken template must not leave its type in progress for ever, which would stop the queue.
        RemoveOne(popupsInProgress, type);
        RemoveOne(popupsPendingDestroy, type);
        Debug::LogError("Cannot create the popup " + std::string(engine::EnumName(type)) + ": " + error.what(), this);
        return;
    }
    RemoveOne(popupsInProgress, type);
    // Subscribed and listed before OnShow, so that a popup that closes itself while being shown is
    // still released.
    popup->OnClose.Add(this, &PopupManager::OnClosePopup);
    activePopups.emplace_back(popup);
    popup->OnShow();
    if (popupOpenAction) popupOpenAction(*popup);
    OnPopupStateChanged(popup->GetPopupType(), true);
    // Carries out a close that was noted during the build. The open action may have destroyed the
    // popup by now, hence the check through a Ref.
    if (RemoveOne(popupsPendingDestroy, type) && engine::Ref<PopupBase>(popup)) popup->OnHide();
}

// Closes at most one popup of the type: a shown one first, then a queued request, then one still
// being built.
void PopupManager::ClosePopup(PopupType type) {
    for (const engine::Ref<PopupBase>& popup : activePopups) {
        if (popup && popup->GetPopupType() == type) {
            popup->OnHide();
            // Leaves the loop at once, since the hide may have taken the popup out of the list
            // being walked.
            return;
        }
    }
    const auto queued = std::ranges::find_if(popupsQueue, [type](const auto& entry) { return entry.first == type; });
    if (queued != popupsQueue.end()) {
        popupsQueue.erase(queued);
        return;
    }
    if (std::ranges::find(popupsInProgress, type) != popupsInProgress.end()) popupsPendingDestroy.push_back(type);
}

void PopupManager::CloseAll() {
    // Walks a copy, because a popup that closes during its hide is erased from activePopups.
    const auto shown = activePopups;
    for (const engine::Ref<PopupBase>& popup : shown) {
        if (popup && popup->CanBeDeclined()) popup->OnHide();
    }
}

void PopupManager::Clear() {
    // Emptied first: otherwise closing the last popup below would open the next one in the queue.
    popupsQueue.clear();
    popupsPendingDestroy.clear();
    const auto shown = activePopups;
    for (const engine::Ref<PopupBase>& popup : shown) {
        if (popup) popup->OnHide();
    }
    // Popups that animate their exit would still answer their buttons until the animation ends.
    const auto hiding = activePopups;
    for (const engine::Ref<PopupBase>& popup : hiding) {
        if (popup) OnClosePopup(*popup);
    }
    activePopups.clear();
}

void PopupManager::SetPopupCreationAllowed(bool value) {
    if (value == popupCreationAllowed) return;
    popupCreationAllowed = value;
    // With a popup still open the queue waits for that one to close.
    if (value && activePopups.empty()) ShowNextQueued();
}

void PopupManager::ShowNextQueued() {
    if (popupsQueue.empty()) return;
    auto [type, action] = std::move(popupsQueue.front());
    // Removed before Show, which looks for the same type in the queue when it cannot open the
    // popup and would take this entry for a duplicate.
    popupsQueue.erase(popupsQueue.begin());
    Show(type, std::move(action));
}

void PopupManager::OnClosePopup(UiItemBase& item) {
    auto& popup = static_cast<PopupBase&>(item);
    // A popup that is no longer listed has been released already, so a second close of it does
    // nothing.
    if (std::ranges::find(activePopups, &popup) == activePopups.end()) return;
    // Read before the release, which destroys the popup.
    const PopupType type = popup.GetPopupType();
    Release(popup);
    // The next popup opens inside this call, so its opening is reported before the closing of this
    // one.
    if (activePopups.empty() && popupsInProgress.empty()) ShowNextQueued();
    OnPopupStateChanged(type, false);
}

void PopupManager::Release(PopupBase& popup) {
    popup.OnClose.Remove(this, &PopupManager::OnClosePopup);
    // Must leave the list before the queue is looked at, which moves on only when no popup is
    // active.
    RemoveOne(activePopups, engine::Ref<PopupBase>(popup));
    // Off at once: the next popup opens within this close, and what this one undoes when it goes (its native ad)
    // must not undo the next one's.
    popup.GetObject().SetActive(false);
    popup.GetObject().Destroy();
}
