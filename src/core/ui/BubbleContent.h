#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

/// What guests and staff say in their bubbles, one phrase a line, with how often and how long.
class BubbleContent {
public:
    static constexpr std::string_view kFolder = "data";

    float CustomShowProbability() const { return customShowProbability; }
    float StaffShowProbability() const { return staffShowProbability; }
    float CustomDialogDuration() const { return customDialogDuration; }
    float StaffDialogDuration() const { return staffDialogDuration; }
    /// A fresh pause between two staff phrases at each read, both ends included.
    float StaffDialogInterval() const;

    const std::string& GetRandomCustomDialog() { return Pick(textCustom, CustomDialog); }
    const std::string& GetRandomStaffDialog() { return Pick(textStaff, StaffDialog); }

private:
    /// Splits the text at its line feeds on first use; an empty line is an empty phrase.
    static const std::string& Pick(const std::string& text, std::vector<std::string>& phrases);

    float customShowProbability = 0.3f;
    float staffShowProbability = 0.3f;
    float customDialogDuration = 2;
    float staffDialogDuration = 2;
    float staffDialogMinInterval = 8;
    float staffDialogMaxInterval = 16;
    std::string textCustom;
    std::string textStaff;

    std::vector<std::string> CustomDialog;
    std::vector<std::string> StaffDialog;

    DESIGNER_FIELDS(customShowProbability, staffShowProbability, customDialogDuration, staffDialogDuration,
                    staffDialogMinInterval, staffDialogMaxInterval, textCustom, textStaff)
};
