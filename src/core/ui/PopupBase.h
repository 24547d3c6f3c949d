#pragma once

#include "core/ui/PopupType.h"
#include "core/ui/UiItemBase.h"

/// A popup, opened by its type through the PopupManager. While it shows, the platform's mini video is put away.
class PopupBase : public UiItemBase {
public:
    /// The base of the record each kind of popup receives; the records themselves belong to the popups.
    struct PopupData {
        virtual ~PopupData() = default;
    };

    PopupType GetPopupType() const { return popupType; }
    bool IsInitialized() const { return isInitialized; }

    /// Overrides call these first.
    void OnShow() override;
    void OnHide() override;
    virtual void Initialize(const PopupData& /*data*/) {}
    /// A popup that waits for an answer stays open when the others are closed; only leaving the hotel closes it.
    virtual bool CanBeDeclined() const { return true; }

protected:
    void SetInitialized(bool value) { isInitialized = value; }

    PopupType popupType = PopupType::None;

private:
    bool isInitialized = false;
    bool hasShowMiniVideo = false;

    DESIGNER_FIELDS_WITH(UiItemBase, popupType)
};
