/*
 * Turns words into options and subjects, builds a holder for each subject, and shows them through
 * a camera of its own while the game's cameras and canvases are disabled. `Show` drives it all in
 * a fixed order: build inactive, strip, hide the game, activate, let a frame pass, then measure
 * and frame. One solid exhibit is framed by `FrameOne`, several by `FrameSheet`, which also moves
 * and scales them. Exhibits with a canvas of their own need no stage. Whatever is made or disabled
 * is kept in `exhibits` and `hidden`, from which `Clear` undoes it.
 */
#include "drive/showroom.h"

#include <fnmatch.h>

#include "drive/session.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "foundation/localisation/text_content.h"

namespace game::drive {
namespace {

// The stage's camera draws this layer alone, so exhibits and floor must be on it to be seen.
constexpr int kStageLayer = 31;
constexpr int kStartupFrames = 6;  ///< By then the game has made the cameras that must be hidden.
constexpr float kPortraitFieldOfView = 28;
constexpr float kFill = 0.88f;  ///< Of the picture, or of a cell.
constexpr float kCellSize = 12;
constexpr float kFloorSize = 3000;
/// For what has no box of its own, such as most effects.
const Bounds kUsualBounds{{-6, 0, -6}, {6, 9, 6}};

// The names given to `fields` are the keys that may be typed before "=".
struct Options {
    void Describe(Fields& fields) {
        fields("yaw", yaw);
        fields("pitch", pitch);
        fields("zoom", zoom);
        fields("at", at);
        fields("game", game);
        fields("columns", columns);
        fields("light", light);
        fields("palette", palette);
        fields("play", play);
        fields("live", live);
    }

    // In degrees. The defaults depend on `game`: pitch 52 and yaw 90 with it, 25 and 210 without.
    // Either can be given alone.
    Quat Rotation() const { return Euler(pitch.value_or(game ? 52 : 25), yaw.value_or(game ? 90 : 210), 0); }

    std::optional<float> yaw, pitch;
    float zoom = 1;
    std::optional<Vec3> at;
    bool game = false;
    int columns = 0;
    Shared<Atmosphere> light;
    Palette palette;
    std::string play;
    bool live = false;
};

struct Subject {
    std::string address;
    std::optional<int> variant;
};

/// "key=value", where a value with commas is a list.
Options ReadOptions(const std::vector<std::string>& words) {
    // Rewrites the words as YAML, so that the ordinary field reader does the parsing: "columns=4"
    // becomes "columns: 4", and "at=1,0,2" becomes "at: [1,0,2]". Words without "=" are left to
    // `ReadSubjects`.
    std::string yaml;
    for (const std::string& word : words) {
        const size_t equals = word.find('=');
        if (equals == word.npos) continue;
        const std::string value = word.substr(equals + 1);
        yaml += word.substr(0, equals) + ": " + (HasText(value, ",") ? "[" + value + "]" : value) + "\n";
    }
    Options options;
    FieldList(options).Read(Json::ParseYaml(yaml, "show"), ContentReader());
    return options;
}

/// "Kit/Street/*" stands for what fits, and "Gun#1-10" for ten variants.
std::vector<Subject> ReadSubjects(const std::vector<std::string>& words) {
    std::vector<Subject> subjects;
    for (const std::string& word : words) {
        if (HasText(word, "=")) continue;
        const std::vector<std::string> pieces = Split(word, '#');
        // "Gun#1-10" gives "1" and "10". "Gun#3" gives a single piece, which is then both front
        // and back, so one variant. Without "#" the range is not used.
        const std::vector<std::string> range = Split(pieces.back(), '-');
        const size_t before = subjects.size();
        for (const std::string& address : Assets::AllAddresses()) {
            if (fnmatch(pieces.front().c_str(), address.c_str(), FNM_PATHNAME) != 0) continue;
            const Shared<Asset> asset = Assets::LoadAny(address);
            if (!asset.As<Template>() && !asset.As<Model>() && !asset.As<Texture>()) continue;
            if (pieces.size() == 1) {
                subjects.push_back({address});
                continue;
            }
            for (int variant = ParseInt(range.front()); variant <= ParseInt(range.back()); ++variant) {
                subjects.push_back({address, variant});
            }
        }
        // Checked for each word, so one mistyped address is reported even when others fit. A range
        // that runs backwards, such as "#10-1", adds nothing and ends here too.
        if (subjects.size() == before) throw Error(Format("there is no template, model or picture '{0}'", word));
    }
    return subjects;
}

Ref<MeshRenderer> AddSheet(Ref<SceneObject> holder, const char* shape, Vec2 size, const Shared<Material>& material) {
    const auto model = MakeShared<Model>();
    // A model of a single part, whose key is the shape and whose value is its width and depth or
    // height.
    model->parts = Json::Array({Json::Object({{shape, Json::Array({size.x, size.y})}})});
    const Ref<MeshRenderer> renderer = SceneObject::Create("Sheet", holder)->AddComponent<MeshRenderer>();
    renderer->SetModel(model);
    renderer->SetSharedMaterial(material);
    return renderer;
}

void AddPicture(Ref<SceneObject> holder, const Shared<Texture>& picture, Quat viewRotation) {
    const auto material = MakeShared<Material>(shader::kUi);
    material->SetTexture(picture);
    // Scales every picture to a height of 12 and keeps its proportions: 512 by 256 pixels become
    // 24 by 12 units.
    const Vec2 size = picture->Size() * (kCellSize / picture->Size().y);
    const Ref<SceneObject> sheet = AddSheet(holder, "panel", size, material)->Object();
    // Turned with the view, so that the picture is seen square on at any yaw and pitch. `SeenSize`
    // relies on this.
    sheet->SetLocalRotation(viewRotation * Euler(0, 180, 0));
    sheet->SetLocalPosition(kUp * (size.y / 2));
}

/// Game logic would look for a level to play in, so only the engine's components and the widgets are kept.
void StripGameComponents(SceneObject& object) {
    for (const Ref<Component>& component : object.GetComponentsInChildren<Component>(Among::All)) {
        if (component.As<Widget>() || component.As<MeshModifier>() || component.As<TextContent>()) continue;
        // `typeid` needs a reference to the object to give its real class rather than that of the
        // handle.
        const Component& actual = *component;
        // Mangled names spell a namespace as its length and its name, so a class in `game` holds
        // "4game". This relies on the Itanium naming that GCC and Clang use.
        if (HasText(typeid(actual).name(), "4game")) component->DestroyComponent();
    }
}

// True for a template whose root is laid out as a widget. `MakeExhibit` then gives the holder a
// canvas, and by that canvas `Show` tells such exhibits from solid ones.
bool IsInterface(const Subject& subject) {
    const Shared<Template> original = Assets::LoadAny(subject.address).As<Template>();
    return original && (original->Root()->GetComponent<RectTransform>() || original->Root()->GetComponent<Canvas>());
}

/// An inactive root that holds the subject.
Ref<SceneObject> MakeExhibit(const Subject& subject, const Options& options) {
    const Shared<Asset> asset = Assets::LoadAny(subject.address);
    const Shared<Template> original = asset.As<Template>();
    const Ref<SceneObject> holder = SceneObject::Create("Exhibit");
    // Comes before the copy is made, so that the copy is not active in the scene until `Show`
    // activates the holder, after the game's components are gone.
    holder->SetActive(false);
    holder->KeepAcrossScenes();
    holder->AddComponent<ModelPalette>()->Set(options.palette);
    if (IsInterface(subject)) holder->AddComponent<Canvas>()->mode = Canvas::Mode::Overlay;
    if (original) {
        const Ref<SceneObject> copy = Instantiate(original->Root(), holder);
        // Sets only the copy's own flag, so that a template stored inactive shows too once its
        // holder is active.
        copy->SetActive(true);
        if (!options.live) StripGameComponents(*copy);
    } else if (const Shared<Model> model = asset.As<Model>()) {
        SceneObject::Create("Model", holder)->AddComponent<MeshRenderer>()->SetModel(model);
    } else {
        AddPicture(holder, asset.As<Texture>(), options.Rotation());
    }
    for (const Ref<MeshRenderer>& renderer : holder->GetComponentsInChildren<MeshRenderer>(Among::All)) {
        // Applies the variant to each renderer below the holder, inactive ones included, and keeps
        // the model it has.
        if (subject.variant) renderer->SetModel(renderer->GetModel(), *subject.variant);
    }
    return holder;
}

// The box around all renderers that have bounds, in world space, so it changes when the exhibit is
// moved or scaled. Measure again after either.
Bounds BoundsOf(const SceneObject& exhibit) {
    std::optional<Bounds> all;
    for (const Ref<MeshRenderer>& renderer : exhibit.GetComponentsInChildren<MeshRenderer>()) {
        if (const std::optional<Bounds> bounds = renderer->WorldBounds()) all = all ? Union(*all, *bounds) : *bounds;
    }
    return all.value_or(kUsualBounds);
}

/// The width, height and depth that an exhibit takes up in the picture.
Vec3 SeenSize(const SceneObject& exhibit, Quat viewRotation) {
    const Ref<MeshRenderer> first = exhibit.GetComponentInChildren<MeshRenderer>();
    // A picture already faces the camera, so its sheet's own size is what is seen. Turning its
    // world box back into the view would give too large a size.
    if (first && first->SharedMaterial()->ShaderName() == shader::kUi) return first->GetMesh()->LocalBounds().Size();
    // Undoes the view's rotation, so that x and y run along the picture and z into it. The result
    // is a box around a turned box, so it may be larger than the exhibit looks.
    return Transformed(BoundsOf(exhibit), Compose(Vec3(0), Inverse(viewRotation), Vec3(1))).Size();
}

void Aim(Camera& camera, Quat rotation, Vec3 focus, float distance) {
    camera.Object()->SetRotation(rotation);
    // Steps back from the focus against the view direction, which puts the focus in the middle of
    // the picture.
    camera.Object()->SetPosition(focus - rotation * kForward * distance);
    // Both clip planes follow the distance, so their ratio stays 400 for small and huge exhibits
    // alike.
    camera.nearClip = distance / 20;
    camera.farClip = distance * 20;
}

void FrameOne(Camera& camera, const SceneObject& exhibit, const Options& options) {
    constexpr float kGameFieldOfView = 62, kGameDistance = 88;
    // The game's view has a fixed distance, so exhibits keep their relative sizes from one show to
    // the next. Zoom 2 halves the 88 units to 44.
    if (options.game) {
        camera.fieldOfView = kGameFieldOfView;
        return Aim(camera, options.Rotation(), options.at.value_or(Vec3(0)), kGameDistance / options.zoom);
    }
    const Vec3 size = SeenSize(exhibit, options.Rotation());
    // The height that the picture must cover: the exhibit's own, or what its width asks for at
    // this screen shape. On 1920 by 1080, a width of 16 needs 9, and 9 / 0.88 is about 10.2.
    const float height = std::max(size.y, size.x * ScreenSize().y / ScreenSize().x) / kFill;
    camera.fieldOfView = kPortraitFieldOfView;
    // Half that height over the tangent of half the angle: 5.1 / tan 14° is about 20.5. Part of
    // the depth is added because the near side looks larger.
    const float distance = height / 2 / std::tan(kPortraitFieldOfView * kDegToRad / 2) + size.z / 8;
    Aim(camera, options.Rotation(), options.at.value_or(BoundsOf(exhibit).Center()), distance / options.zoom);
}

/// Scales each exhibit to a cell and stands it on the floor where that cell is seen.
void FrameSheet(Camera& camera, const std::vector<Ref<SceneObject>>& exhibits, const Options& options) {
    const Vec2 screen = ScreenSize();
    const int count = static_cast<int>(exhibits.size());
    // Picks columns so that cells come out roughly square: 8 exhibits on 1920 by 1080 give the
    // root of 14.2, about 3.8, so 4 columns. At least one is kept for tall, narrow screens.
    const int columns =
        options.columns > 0 ? options.columns : std::max(RoundToInt(std::sqrt(count * screen.x / screen.y)), 1);
    // Rows are rounded up, so that a last row that is not full still counts: (8 + 3) / 4 gives 2.
    const Vec2 grid(columns, (count + columns - 1) / columns);
    // Turns pixels into world units such that each cell is 12 high. With 4 by 2 cells on 1920 by
    // 1080, 480 by 540 pixels become about 10.7 by 12.
    const Vec2 cell = screen / grid * (kCellSize * grid.y / screen.y);
    const Quat rotation = options.Rotation();
    const Vec3 forward = rotation * kForward;
    for (int i = 0; i < count; ++i) {
        SceneObject& exhibit = *exhibits.at(i);
        const Vec2 fit = cell / Vec2(SeenSize(exhibit, rotation));
        // The tighter of the two ratios decides, so the exhibit fits both ways. A zoom above 1 may
        // reach into the neighbouring cells.
        exhibit.SetLocalScale(Vec3(std::min(fit.x, fit.y) * kFill * options.zoom));
        // Has to be measured after scaling, as the place and the standing height below depend on
        // the final size.
        const Bounds bounds = BoundsOf(exhibit);
        // The cell's centre from the middle of the sheet, in reading order. In a 4 by 2 grid the
        // first is (-1.5, -0.5) cells. Rows count downwards, so y is negated below.
        const Vec2 place = (Vec2(i % columns, i / columns) + 0.5f - grid / 2.f) * cell;
        const Vec3 inView = rotation * Vec3(place.x, -place.y, 0) - bounds.Center();
        const float standing = std::max(-bounds.min.y, 0.f);
        // Sliding along the view direction changes nothing in an orthographic picture, so it is
        // used to bring the exhibit's lowest point up or down to height 0. One that begins above
        // its origin keeps that gap. When the view is level or looks up, the slide would be
        // endless or backwards, so it is left out.
        exhibit.SetPosition(forward.y < -0.05f ? inView + forward * ((standing - inView.y) / forward.y) : inView);
    }
    camera.orthographic = true;
    camera.orthographicSize = kCellSize * grid.y / 2;
    // Far enough back to clear exhibits that slid towards the camera. Two rows give a size of 12
    // and so a distance of 400.
    Aim(camera, rotation, Vec3(0), camera.orthographicSize * 25 + 100);
    // Replaces what `Aim` has just set, so it must follow it: with the near plane at 20, the far
    // one comes to 800, twice the distance.
    camera.farClip = camera.nearClip * 40;
}

/// A camera and a floor for the exhibits.
Ref<SceneObject> MakeStage(const std::vector<Ref<SceneObject>>& exhibits, const Options& options) {
    const Ref<SceneObject> stage = SceneObject::Create("Stage");
    stage->KeepAcrossScenes();
    const Ref<Camera> camera = SceneObject::Create("Camera", stage)->AddComponent<Camera>();
    camera->cullingMask = LayerMask::Of(kStageLayer);
    // Comes before the floor is placed, because `FrameSheet` moves the exhibits that the floor is
    // measured from.
    exhibits.size() == 1 ? FrameOne(*camera, *exhibits.front(), options) : FrameSheet(*camera, exhibits, options);

    const Ref<SceneLighting> ownLight = exhibits.front()->GetComponentInChildren<SceneLighting>();
    // The option wins, then the light that the first exhibit brings, then the default.
    const Shared<Atmosphere> light = options.light ? options.light : ownLight ? ownLight->atmosphere : nullptr;
    // A copy, so that the changes below do not reach the shared atmosphere.
    camera->atmosphere = light ? MakeShared<Atmosphere>(*light) : MakeShared<Atmosphere>();
    if (!options.game) camera->atmosphere->fogEnd = camera->atmosphere->fogStart;
    // Only the default light is turned, to 40 degrees from the camera's yaw, so that exhibits are
    // lit from the side at any angle.
    if (!options.game && !light) camera->atmosphere->sunAngles.y = ToEuler(options.Rotation()).y + 40;

    // Starts at 0, so exhibits that float do not lift the floor. One that reaches down to -3 puts
    // it at -3.1, and the gap of 0.1 keeps the floor from flickering through flat undersides.
    float lowest = 0;
    for (const Ref<SceneObject>& exhibit : exhibits) lowest = std::min(lowest, BoundsOf(*exhibit).min.y);
    const Ref<MeshRenderer> floor = AddSheet(stage, "plane", Vec2(kFloorSize), Material::Plain(shader::kUnlit));
    floor->tint = Color::Hex(0x454B6B);
    floor->Object()->SetPosition(kUp * (lowest - 0.1f));
    floor->Object()->SetLayer(kStageLayer);
    return stage;
}

}  // namespace

std::vector<std::string> Showroom::Show(Session& session, const std::vector<std::string>& words) {
    // Both are read before `Clear`, so a bad option or address throws and leaves the present show
    // as it was.
    const Options options = ReadOptions(words);
    const std::vector<Subject> subjects = ReadSubjects(words);
    Clear();
    if (subjects.empty()) return {};
    while (Time::Frame() < kStartupFrames) session.RunFrames();

    std::vector<std::string> names;
    for (const Subject& subject : subjects) {
        // Stored at once, so that if a later subject throws, the next `Clear` still finds those
        // already made.
        exhibits.push_back(MakeExhibit(subject, options));
        names.push_back(subject.variant ? Format("{0}#{1}", subject.address, *subject.variant) : subject.address);
    }
    session.RunFrames();  // The stripped components go at the end of a frame.
    // Must come before the stage is made, or its camera would be disabled with the game's.
    HideTheGame();
    // Widgets lie over whatever else is shown.
    std::vector<Ref<SceneObject>> solids = exhibits;
    std::erase_if(solids, [](Ref<SceneObject> exhibit) { return bool(exhibit->GetComponent<Canvas>()); });
    // A lone exhibit with a camera is seen through that camera, so it keeps its layers and gets no
    // stage. Among several, such a camera does not count.
    const bool hasOwnCamera = solids.size() == 1 && solids.front()->GetComponentInChildren<Camera>();
    for (const Ref<SceneObject>& exhibit : exhibits) {
        if (!hasOwnCamera && Contains(solids, exhibit)) exhibit->SetLayerRecursively(kStageLayer);
        exhibit->SetActive(true);
        for (const Ref<Component>& component : exhibit->GetComponentsInChildren<Component>()) {
            if (!options.play.empty()) component->CallByName("Play", {options.play});
        }
    }
    session.RunFrames();  // What is animated takes its pose before it is measured.
    // Kept with the exhibits so that `Clear` destroys it too. The names were gathered before, so
    // the stage is not among them.
    if (!hasOwnCamera && !solids.empty()) exhibits.push_back(MakeStage(solids, options));
    return names;
}

void Showroom::Clear() {
    // Empties the member first, and skips what has been destroyed in the meantime. Destroying at
    // once keeps old exhibits out of the frames that the next show runs.
    for (const Ref<SceneObject>& exhibit : std::exchange(exhibits, {})) {
        if (exhibit) exhibit->DestroyNow();
    }
    for (const Ref<Component>& component : std::exchange(hidden, {})) {
        if (component) component->SetEnabled(true);
    }
}

// Notes everything first and disables it afterwards, so that nothing is switched off while the
// cameras are being walked. Canvases that were already disabled are not noted, or `Clear` would
// switch them on.
void Showroom::HideTheGame() {
    for (const Ref<Camera>& camera : RenderSystem::Get().Cameras()) hidden.push_back(camera);
    for (const Ref<Canvas>& canvas : Scenes::FindComponents<Canvas>()) {
        if (canvas->IsEnabled() && canvas->IsRoot()) hidden.push_back(canvas);
    }
    for (const Ref<Component>& component : hidden) component->SetEnabled(false);
}

}  // namespace game::drive
