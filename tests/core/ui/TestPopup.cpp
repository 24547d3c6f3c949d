/*
 * Lets a test popup ask for its own closing while it is created, or hold back its hide until
 * FinishHide.
 */
#include "TestPopup.h"

#include "core/ui/UIController.h"

void TestPopup::OnCreate() {
    if (closeOnCreate) UIController::Instance()->Popups().ClosePopup(popupType);
}

void TestPopup::OnHide() {
    hiding = true;
    if (!slowHide) PopupBase::OnHide();
}

void TestPopup::Initialize(const PopupData& data) {
    PopupBase::Initialize(data);
    ++initialized;
    SetInitialized(true);
}
