/*
 * Brings the ways of setting a text together in SetText, which prepares it and writes it to the
 * label. Calls with a key fetch the message from the SDK first, and integer parameters become
 * strings on the way. The key is remembered, so that later calls can give new parameters alone.
 */
#include "core/ui/LocalizedText.h"

#include "core/ui/TextPreparation.h"
#include "sdk/LumKit.h"

void LocalizedText::OnCreate() {
    if (key != LocalizationKeys::None && IsPresent(key)) SetText(TextOf(key), {});
}

engine::Label& LocalizedText::Text() {
    // Looked up at first use and kept, so that a text can be set before OnCreate has run.
    if (!label) label = Get<engine::Label>();
    return *label;  // throws, and so logs, on an object without a label
}

bool LocalizedText::IsPresent(LocalizationKeys value) { return LumKit::hasLocalizedMessage(engine::EnumName(value)); }

std::string LocalizedText::TextOf(LocalizationKeys value) {
    // The SDK fills {0} to {4} with its values, empty ones too; filled with themselves they come back as written,
    // for this label to fill with its own parameters.
    return LumKit::getLocalizedString(engine::EnumName(value), "{0}", "{1}", "{2}", "{3}", "{4}");
}

std::string LocalizedText::GetLocalizedText(LocalizationKeys value) {
    return IsPresent(value) ? TextOf(value) : std::string();
}

LocalizedText::Params LocalizedText::ToText(const IntParams& numbers) {
    Params texts;
    texts.reserve(numbers.size());
    for (const int number : numbers) texts.push_back(std::to_string(number));
    return texts;
}

void LocalizedText::SetValue(LocalizationKeys value) { SetValue(value, Params{}); }

void LocalizedText::SetValue(LocalizationKeys value, const Params& stringParams) {
    // Stored before the check: even an unknown key replaces the old one for later calls that give
    // only parameters.
    key = value;
    if (key == LocalizationKeys::None || !IsPresent(key)) return;
    SetText(TextOf(key), stringParams);
}

void LocalizedText::SetValue(LocalizationKeys value, const IntParams& stringParams) {
    SetValue(value, ToText(stringParams));
}

void LocalizedText::SetValue(const std::string& text) { SetText(text, {}); }
void LocalizedText::SetValue(const std::string& text, const Params& stringParams) { SetText(text, stringParams); }
void LocalizedText::SetValue(const std::string& text, const IntParams& stringParams) {
    SetText(text, ToText(stringParams));
}

void LocalizedText::SetValue(const Params& stringParams) { SetText(TextOf(key), stringParams); }
void LocalizedText::SetValue(const IntParams& stringParams) { SetText(TextOf(key), ToText(stringParams)); }

void LocalizedText::SetText(const std::string& text, const Params& parameters) {
    using namespace TextPreparation;
    std::string prepared = UnescapeLineBreaks(text);
    if (specialFormat.empty()) {
        int placeholders = 0;
        prepared = NumberPlaceholders(prepared, placeholders);
        // With fewer parameters than placeholders the text is shown with its placeholders numbered
        // but unfilled; spare parameters do not prevent filling. When Format gives no result, the
        // numbered text stays.
        if (std::ssize(parameters) >= placeholders) prepared = Format(prepared, parameters).value_or(prepared);
    } else {
        // The text itself is argument 0, which moves the parameters up by one: with the format
        // "{0}: {1}", the text "Level" and the parameter "5" give "Level: 5".
        Params arguments{prepared};
        arguments.insert(arguments.end(), parameters.begin(), parameters.end());
        prepared = Format(specialFormat, arguments).value_or(prepared);
    }
    // Comes last, so that filled-in parameters and the designer's format are raised too.
    if (isUpperCase) prepared = ToUpper(std::move(prepared));
    Text().SetText(std::move(prepared));
}
