#pragma once

#include <string>

#include "engine/widgets/image.h"
#include "foundation/prelude.h"

namespace game {

/// Scales its object by the screen's width against the reference width.
class Zoom : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Start() override;
    void Apply();

    Vec3 defalutScale{1};
    bool onEnable = false;
    bool onStart = true;
};

/// Gives its object's canvas, or else every renderer at and below it, a sorting order.
class LayerSort : public Component {
public:
    void Describe(Fields& fields) override { fields("order", order); }

private:
    void Start() override;

    int order = 0;
};

/// An invisible area that the pointer hits.
class UIRayCast : public HitArea {};

/// Notes, for whoever edits the template, which style and text an element has.
class UIStyleComponent : public Component {
public:
    void Describe(Fields& fields) override;

    std::string m_styleID;
    std::string m_languageID;
};

/// A marker without behaviour.
class ShowLayer : public Component {};

}  // namespace game
