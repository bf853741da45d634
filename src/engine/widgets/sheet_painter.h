#pragma once

#include "engine/widgets/sheet.h"

namespace engine {

class DrawList;

/// Turns a sheet into triangles.
class SheetPainter {
public:
    SheetPainter(const Sheet& sheet, DrawList& list);

    void Paint() { Paint(0, {}); }

private:
    /// How the state of a control shows on everything at and below it.
    struct Look {
        Vec2 shift;
        bool grey = false;
    };

    void Paint(int index, Look look);
    void PaintOwn(const SheetNode& node, Look& look);
    void PaintGraphic(const SheetNode& node, const Look& look);
    Mat4 ToWorld(FlatTransform toScreen, Vec2 shift = {}) const;

    const Sheet& sheet;
    DrawList& list;
    float pixelsPerUnit;
    Mat4 screenToWorld;
};

}  // namespace engine
