#pragma once

#include "core/ui/PopupBase.h"

/// A popup for the frame's tests: it can take its time to hide, as popups that animate their exit do, or ask for its
/// own closing while it is being created.
class TestPopup : public PopupBase {
public:
    void OnCreate() override;
    void OnHide() override;
    void Initialize(const PopupData& data) override;

    /// Ends a slow hide.
    void FinishHide() { PopupBase::OnHide(); }

    int initialized = 0;
    bool hiding = false;

private:
    bool slowHide = false;
    bool closeOnCreate = false;

    DESIGNER_FIELDS_WITH(PopupBase, slowHide, closeOnCreate)
};
