#pragma once

#include "engine/render/renderer.h"
#include "foundation/prelude.h"

namespace game {

/// A thin warning line in its object's space, shown until its time has run out.
class TipLine : public Drawable {
public:
    /// A line that is drawn for a while, in one colour.
    struct LineInfo {
        void Describe(Fields& fields);

        float fDuration = 0;  ///< Seconds left.
        std::vector<Vec3> vecLine;
        Color color = kWhite;
    };

    void Describe(Fields& fields) override;
    void Submit(DrawList& list) override;

    LineInfo lineInfo;

private:
    void Update() override;
};

}  // namespace game
