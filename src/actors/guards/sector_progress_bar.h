#pragma once

#include "foundation/prelude.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace game {

/// Keeps its renderer's mesh a flat fan in the object's x-y plane. Angles count from +x towards +y.
class SectorProgressBar : public Component {
public:
    /// Builds the fan, anew only when it has changed noticeably.
    class SectorMeshCreator {
    public:
        /// A change of less than 1 / precision does not count, nor does one of less than a degree at the start.
        Shared<Mesh> CreateMesh(float radius, float startAngleDegree, float angleDegree, int segments,
                                int angleDegreePrecision, int radiusPrecision);

    private:
        Shared<Mesh> Build() const;

        float radius = 0;
        float startAngleDegree = 0;
        float angleDegree = 0;
        int segments = 0;
        Shared<Mesh> cacheMesh;
    };

    void Describe(Fields& fields) override;
    /// The edges of its triangles.
    void DrawDebugShapes(bool selected = false) const;

    static inline Ref<SectorProgressBar> Instance;  ///< The last one made.

    float radius = 2;
    float startAngleDegree = 0;
    float angleDegree = 100;
    int segments = 10;
    int angleDegreePrecision = 1000;
    int radiusPrecision = 1000;

private:
    void Awake() override;
    void Update() override;

    Ref<MeshRenderer> meshFilter;
    SectorMeshCreator creator;
};

}  // namespace game
