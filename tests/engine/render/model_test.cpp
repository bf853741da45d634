/*
 * Defines models as YAML text, builds them and measures the meshes: their enclosed volume, bounds,
 * colours and triangle counts. Mistakes in the text surface when a model is built, not when it is
 * loaded, so the error test wraps only the build. The last test applies the same step to the
 * models and templates of the content, since building is what finds their faults.
 */
#include <gmock/gmock.h>

#include "engine/assets/catalog.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class ModelTest : public testing::EngineFixture {
protected:
    Shared<Model> Define(const std::string& yaml) {
        const std::string address = "Test/Model" + ToText(++defined);
        Assets::Define(address, "class: Model\n" + yaml);
        return Assets::Load<Model>(address);
    }
    Shared<Mesh> Solid(const std::string& part) { return Define("parts: [" + part + "]")->Build().solid; }

    int defined = 0;
};

/// Negative if the triangles face inwards.
float Volume(const Mesh& mesh) {
    // Sums the signed tetrahedra between the origin and each triangle. For a closed mesh the total
    // doesn't depend on where it stands; a gap would make it do so, which is why the solids are
    // tested away from the origin.
    float sum = 0;
    for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
        const auto corner = [&](size_t n) { return mesh.Vertices()[mesh.Indices()[i + n]]; };
        const Vec3 facing = Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        EXPECT_GE(Dot(facing, corner(0).normal), -1e-5f) << "a triangle is wound against its normal";
        sum += Dot(corner(0).position, facing) / 6;
    }
    return sum;
}

std::vector<std::string> ColorsOf(const ModelMeshes& meshes) {
    std::vector<std::string> colors;
    for (const Vertex& vertex : meshes.solid->Vertices()) {
        const std::string color = vertex.color.ToHex() + (vertex.glow > 0 ? " glow" : "");
        // Only neighbours of the same colour are merged, so a colour that returns later is listed
        // again.
        if (colors.empty() || colors.back() != color) colors.push_back(color);
    }
    return colors;
}

TEST_F(ModelTest, SolidsAreClosedAndFaceOutwards) {
    // Volumes follow from the sizes. With 4 sides, a cylinder of radius 1 has a square section of
    // area 2, which at height 2 gives 4. A taper to 0 leaves a third of 27. The two extrusions
    // list their points in opposite directions, and both must face outwards, as must a box with a
    // negative scale.
    const std::pair<const char*, float> cases[] = {
        {"box: [2, 3, 4]", 24},
        {"box: [2, 3, 4], scale: [-1, 1, 1]", 24},
        {"box: 2, bevel: 0.5", 17.f / 3},
        {"box: 3, taper: 0", 9},
        {"box: 1, mirror: xz", 4},
        {"wedge: [2, 3, 4]", 12},
        {"cylinder: [1, 2], sides: 4", 4},
        {"cone: [1, 3], sides: 4", 2},
        {"lathe: [[1, 2], [1, 0]], sides: 4", 4},
        {"sphere: 1, sides: 64", 4.19f},
        {"dome: 1, sides: 64", 2.09f},
        {"capsule: [1, 4], sides: 64", 10.47f},
        {"torus: [3, 1], sides: 64, arc: 180", 24.48f},
        {"tube: [[0, 0, 0], [3, 4, 0]], radius: 1, sides: 4", 10},
        {"extrude: [[0, 0], [3, 0], [3, 3], [2, 3], [2, 1], [1, 1], [1, 3], [0, 3]], depth: 2", 14},
        {"extrude: [[0, 0], [0, 2], [1, 1], [2, 2], [2, 0]]", 3},
    };
    for (const auto& [part, volume] : cases) {
        SCOPED_TRACE(part);
        EXPECT_NEAR(Volume(*Solid(Format("{{{0}, at: [5, 6, 7]}}", part))), volume, volume * 0.01f);
    }
}

TEST_F(ModelTest, PartsGoWhereTheirSettingsSay) {
    // The third case puts boxes at x = 0, 4 and 8 and z = 0 and 5, while a row is centred, at -4,
    // 0 and 4. In the last, the inner box spans x from 2 to 4, then 4 to 8 by the scale, 5 to 9 by
    // the shift, and is mirrored to -9.
    const std::pair<const char*, Bounds> cases[] = {
        {"box: 2, on: [0, 1, 0]", {{-1, 1, -1}, {1, 3, 1}}},
        {"box: [2, 4, 2], hang: [0, 0, 0], turn: [90, 0, 0]", {{-1, -1, -4}, {1, 1, 0}}},
        {"box: 2, repeat: [[3, 4, 0, 0], [2, 0, 0, 5]]", {{-1, -1, -1}, {9, 1, 6}}},
        {"box: 2, row: [3, 4, 0, 0]", {{-5, -1, -1}, {5, 1, 1}}},
        {"box: 2, at: [0, 0, 5], around: [2, y, 90]", {{-1, -1, -1}, {6, 1, 6}}},
        {"parts: [{box: 2, at: [3, 0, 0]}], scale: 2, at: [1, 0, 0], mirror: x", {{-9, -2, -2}, {9, 2, 2}}},
    };
    for (const auto& [part, wanted] : cases) {
        const Bounds bounds = Solid(Format("{{{0}}}", part))->LocalBounds();
        EXPECT_LT(Distance(bounds.min, wanted.min) + Distance(bounds.max, wanted.max), 1e-4f) << part;
    }
}

TEST_F(ModelTest, PalettesOverrideFromTheOutsideInAndVariantsAddParts) {
    Define("palette: {a: '#111111', b: '#222222'}\nparts: [{box: 1, color: a}, {box: 1, color: b}]");
    const Shared<Model> model = Define(R"(
palette: {a: "#404040", extra: none}
variants: {2: {extra: a*2 glow}}
parts:
  - {model: Test/Model1}
  - {model: Test/Model1, palette: {a: "#00FF00"}, from: 2}
  - {box: 1, color: extra})");
    using Colors = std::vector<std::string>;
    // Without a variant, the part marked from 2 is absent and the colour none builds no box. In
    // variant 2 the caller's #101010 replaces a, doubles to #202020 in extra, and yields to
    // #00FF00 in the part with its own palette.
    EXPECT_EQ(ColorsOf(model->Build()), (Colors{"#404040", "#222222"}));
    EXPECT_EQ(ColorsOf(model->Build(2, Palette::FromJson(Json::Parse(R"({"a": "#101010"})")))),
              (Colors{"#101010", "#222222", "#00FF00", "#222222", "#202020 glow"}));
}

TEST_F(ModelTest, ALargeBuildIsSharedButNotKept) {
    const Shared<Model> model = Define("parts: [{box: 1, repeat: [500, 2, 0, 0]}]");
    Shared<Mesh> mesh = model->Build().solid;
    EXPECT_EQ(model->Build().solid, mesh);
    // The exchanged handle dies at the end of this statement. It was the last one, so the model
    // itself must hold no owning reference to the mesh.
    const std::weak_ptr<Mesh> watcher = std::exchange(mesh, nullptr).Pointer();
    EXPECT_TRUE(watcher.expired());
    EXPECT_EQ(model->Build().solid->TriangleCount(), 500 * 12);
}

TEST_F(ModelTest, AMistakeNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"{box: 1, colour: red}", "a part has no 'colour'"},          {"{box: 1, color: rust}", "no colour 'rust'"},
        {"{box: 1, color: a, palette: {a: b, b: a}}", "in a circle"}, {"{box: 1, cone: 1}", "one shape"},
        {"{extrude: [[0, 0], [1, 1]]}", "at least 3 points"},         {"{model: Test/Model6}", "contains itself"},
    };
    for (const auto& [part, problem] : cases) {
        const Shared<Model> model = Define(std::string("parts:\n  - ") + part);
        EXPECT_THAT([&] { model->Build(); },
                    ThrowsMessage<Error>(::testing::AllOf(HasSubstr(":3"), HasSubstr(problem))));
    }
}

TEST_F(ModelTest, LimbsFollowTheirBonesAndCanBeRebound) {
    const char* skeleton = "children: [{name: ArmL, position: [-5, 0, 0]}, {name: ArmR, position: [5, 0, 0]}]";
    const Ref<SceneObject> first = Spawn(skeleton), second = Spawn(skeleton);
    const Ref<MeshRenderer> sleeves =
        Spawn("parts: [{box: 2, at: [-1, 0, 0], bone: ArmL, mirror: x}]", first)->GetComponent<MeshRenderer>();
    first->At("ArmR")->SetPosition({5, 10, 0});
    // The box is placed relative to its bone: x = -5 - 1 with a half side of 1 gives -7. Its
    // mirror image follows ArmR, raised to y = 10, and so reaches 11.
    EXPECT_EQ(sleeves->WorldBounds()->min, Vec3(-7, -1, -1));
    EXPECT_EQ(sleeves->WorldBounds()->max, Vec3(7, 11, 1));

    second->SetPosition({0, 0, 20});
    // The second skeleton's arms were not raised, so the top falls back to 1.
    sleeves->RebindBones(second->Children());
    EXPECT_EQ(sleeves->WorldBounds()->max, Vec3(7, 1, 21));
}

// Models are built only when they are drawn, so no other run without a picture would notice a mistake in one.
TEST_F(ModelTest, EveryModelInTheContentBuilds) {
    for (const auto& [address, entry] : Engine::Get<Catalog>().Entries()) {
        if (!entry.file.ends_with(".yaml") || address.starts_with("Engine/") || Contains(entry.labels, "Fragment"))
            continue;
        Guard(address, [&, &address = address] {
            const Shared<Asset> asset = Assets::LoadAny(address);
            if (const Shared<Model> model = asset.As<Model>()) model->Build();
            if (const Shared<Template> tree = asset.As<Template>()) {
                for (const auto& renderer : tree->Root()->GetComponentsInChildren<MeshRenderer>(Among::All))
                    renderer->Meshes();
            }
        });
    }
}

}  // namespace
}  // namespace engine
