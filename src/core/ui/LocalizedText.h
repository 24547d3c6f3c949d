#pragma once

#include <string>
#include <vector>

#include "core/ui/LocalizationKeys.h"
#include "engine/Engine.h"
#include "engine/ui/Label.h"

/// Shows a text of the publisher SDK's messages by key, or a text given by code, on the label beside it. Either way
/// the text has its escaped line breaks turned into real ones, its {n} placeholders numbered and filled, the
/// designer's format applied and, when asked, upper case. A key the SDK does not know leaves the label as it was.
class LocalizedText : public engine::Behaviour {
public:
    using Params = std::vector<std::string>;
    using IntParams = std::vector<int>;

    void OnCreate() override;

    void SetValue(LocalizationKeys value);
    void SetValue(LocalizationKeys value, const Params& stringParams);
    void SetValue(LocalizationKeys value, const IntParams& stringParams);
    /// A raw text; the stored key stays.
    void SetValue(const std::string& text);
    void SetValue(const std::string& text, const Params& stringParams);
    void SetValue(const std::string& text, const IntParams& stringParams);
    /// The stored key's text with these parameters, whether the key is known or not.
    void SetValue(const Params& stringParams);
    void SetValue(const IntParams& stringParams);
    /// Takes effect at the next text shown.
    void SetFormat(std::string format) { specialFormat = std::move(format); }

    /// The key's text, or "" when the SDK does not know it.
    static std::string GetLocalizedText(LocalizationKeys value);

    LocalizationKeys Key() const { return key; }
    engine::Label& Text();
    engine::Color GetColor() { return Text().GetColor(); }
    void SetColor(engine::Color value) { Text().SetColor(value); }
    float FontSize() { return Text().FontSize(); }
    void SetFontSize(float value) { Text().SetFontSize(value); }
    const std::string& Font() { return Text().FontName(); }
    void SetFont(std::string name) { Text().SetFont(std::move(name)); }
    int Length() { return Text().Length(); }

private:
    static bool IsPresent(LocalizationKeys value);
    static std::string TextOf(LocalizationKeys value);
    static Params ToText(const IntParams& numbers);
    void SetText(const std::string& text, const Params& parameters);

    LocalizationKeys key = LocalizationKeys::None;
    bool isUpperCase = false;
    std::string specialFormat;

    engine::Ref<engine::Label> label;

    DESIGNER_FIELDS(key, isUpperCase, specialFormat)
};
