/*
 * Keeps a list of timed lines in a component that Draw creates when it is needed. The component
 * submits them with the other drawables and drops the expired ones in LateUpdate.
 */
#include "engine/render/debug_lines.h"

#include <array>
#include <vector>

#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace engine::DebugLines {

namespace {

/// Holds the lines of the present scene.
class Sketch : public Drawable {
public:
    struct Line {
        std::array<Vec3, 2> ends;
        Color color;
        float until;
        int frame;
    };

    void Submit(DrawList& list) override {
        for (const Line& line : lines) list.AddLine(line.ends, line.color);
    }

    std::vector<Line> lines;

private:
    void LateUpdate() override {
        // The frame test spares a line with no duration in the frame that drew it. Drawn in frame
        // 10, it goes in a later frame, once the time has passed its end.
        std::erase_if(lines, [](const Line& line) { return line.frame != Time::Frame() && line.until < Time::Now(); });
    }
};

Ref<Sketch> sketch;

}  // namespace

void Draw(Vec3 from, Vec3 to, Color color, float seconds) {
    if (!Device::IsEditor()) return;
    if (!sketch) sketch = SceneObject::Create("DebugLines")->AddComponent<Sketch>();
    sketch->lines.push_back({{from, to}, color, Time::Now() + seconds, Time::Frame()});
}

}  // namespace engine::DebugLines
