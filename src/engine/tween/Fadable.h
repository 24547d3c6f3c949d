#pragma once

#include "engine/base/Math.h"

namespace engine {

/// Anything with an opacity that a tween can fade: sprites, texts, groups of the interface. Whatever implements it
/// must also be Tracked, so that its fades die with it.
class Fadable {
public:
    virtual ~Fadable() = default;
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

/// Anything with a colour that a tween can blend; its alpha is the colour's.
class Tintable : public Fadable {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

    float Alpha() const override { return GetColor().a; }
    void SetAlpha(float alpha) override { SetColor(GetColor().WithAlpha(alpha)); }
};

}  // namespace engine
