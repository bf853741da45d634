/*
 * Runs Dear ImGui for the engine one pass at a time. A pass starts with a rebuilt font atlas if
 * one is due, takes in pointer and key input, and reports the single event that it stands for.
 * Ending it leaves draw lists, which the overlay callback turns into textured triangles. Input and
 * drawing convert between the library's scaled, downward y and the engine's upward y, so the two
 * conversions must stay each other's inverse.
 */
#include "engine/debug_gui/gui_back_end.h"

#include <algorithm>
#include <cfloat>

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/widgets/font.h"

namespace engine {

namespace {

/// The library measures a font by its line, and the engine by its em.
constexpr float kLineHeight = 1.448f;
// The library asserts that time moves on between frames, so a delta of zero must not reach it.
constexpr float kShortestFrame = 1e-4f;

// The library looks up its editing keys in KeysDown by these numbers, and FeedKeys fills KeysDown
// by the same engine key values.
constexpr std::pair<ImGuiKey_, Key> kEditingKeys[] = {
    {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right}, {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},        {ImGuiKey_Delete, Key::Delete},    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Enter, Key::Enter},    {ImGuiKey_Escape, Key::Escape},
};

void SetStyle(ImGuiStyle& style) {
    style.WindowPadding = {0, 0};
    style.WindowBorderSize = 0;
    style.FramePadding = {2, 2};
    style.FrameRounding = 8;
    style.ItemSpacing = {6, 4};
    style.CellPadding = {3, 2};
    style.Colors[ImGuiCol_Button] = ImColor(48, 66, 118);
    style.Colors[ImGuiCol_ButtonHovered] = ImColor(61, 92, 168);
    style.Colors[ImGuiCol_ButtonActive] = ImColor(61, 139, 255);
    style.Colors[ImGuiCol_FrameBg] = ImColor(34, 40, 62);
}

UiVertex ToUi(const ImDrawVert& vertex) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    return {.position = {vertex.pos.x, vertex.pos.y, 0},
            .color = {color.x, color.y, color.z, color.w},
            .uv0 = {vertex.uv.x, 1 - vertex.uv.y, 0, 0}};
}

}  // namespace

GuiBackEnd::GuiBackEnd() {
    const std::string& fontFile = Font::FilePath();
    ImGui::CreateContext();
    SetStyle(ImGui::GetStyle());
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // Lets a list hold more vertices than a 16-bit index reaches; Draw must then add each
    // command's VtxOffset.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    for (const auto& [theirs, ours] : kEditingKeys) io.KeyMap[theirs] = static_cast<int>(ours);

    ImFontConfig font;
    font.FontNo = Font::kFaceIndex;
    font.OversampleH = 2;
    io.Fonts->AddFontFromFileTTF(fontFile.c_str(), look.fontSize, &font);
    for (ImWchar letter = ' '; letter <= '~'; ++letter) characters.insert(letter);
    RenderSystem::Get().onOverlay += {this, &GuiBackEnd::Draw};
}

GuiBackEnd::~GuiBackEnd() { ImGui::DestroyContext(); }

GuiEvent GuiBackEnd::BeginPass(const DebugGui::Look& wanted) {
    // The new look is stored before the comparison, since BuildAtlas reads it. A null atlas covers
    // both the first pass and new glyphs, and the build has to come before NewFrame, which locks
    // the atlas.
    if (std::exchange(look, wanted).fontSize != wanted.fontSize || !atlas) BuildAtlas();
    ImGui::GetStyle().ScrollbarSize = look.scrollbarWidth;
    ImGuiIO& io = ImGui::GetIO();
    // With a scale of 2, a screen 1920 wide is laid out as 960, and Draw doubles it again.
    io.DisplaySize = {ScreenSize().x / look.scale, ScreenSize().y / look.scale};
    io.DeltaTime = std::max(Time::UnscaledDelta(), kShortestFrame);

    GuiEvent event = FeedPointer();
    FeedKeys(event);
    ImGui::NewFrame();
    return event;
}

void GuiBackEnd::EndPass() { ImGui::Render(); }

// The font

void GuiBackEnd::NeedGlyphs(std::string_view text) {
    for (const char32_t character : DecodeUtf8(text)) {
        if (character < ' ' || character > IM_UNICODE_CODEPOINT_MAX) continue;
        // Only this reference is dropped: drawnAtlas keeps the old texture, which lists already
        // laid out still point into.
        if (characters.insert(static_cast<ImWchar>(character)).second) atlas = nullptr;
    }
}

void GuiBackEnd::BuildAtlas() {
    ranges.clear();
    // Ranges are pairs of first and last, ended by a zero: A and B give 65, 65, 66, 66, 0. The
    // font configuration keeps only a pointer to them.
    for (const ImWchar character : characters) ranges.insert(ranges.end(), {character, character});
    ranges.push_back(0);

    ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
    fonts.ConfigData[0].GlyphRanges = ranges.data();
    // A font size of 16 gives 23.168, rounded to 23.
    fonts.ConfigData[0].SizePixels = std::round(look.fontSize * kLineHeight);
    fonts.Build();

    Bitmap picture(fonts.TexWidth, fonts.TexHeight, Bitmap::kCoverage);
    std::copy_n(fonts.TexPixelsAlpha8, picture.bytes.size(), picture.bytes.begin());
    drawnAtlas = atlas = MakeShared<Texture>(Vec2(picture.width, picture.height), [picture] { return picture; });
}

// Input

/// The library sees only states, so a pass takes at most one press or release.
GuiEvent GuiBackEnd::FeedPointer() {
    using Kind = PointerInput::Kind;
    using Type = GuiEvent::Type;
    waiting.insert(waiting.end(), Input::PointerEvents().begin(), Input::PointerEvents().end());

    ImGuiIO& io = ImGui::GetIO();
    GuiEvent event;
    // Moves and wheel turns are merged until a press or release ends the pass. Of Move, Down, Up,
    // the first pass takes two and reports MouseDown; the Up waits for the next.
    while (!waiting.empty()) {
        const PointerInput input = waiting.front();
        waiting.pop_front();
        io.MousePos = {input.position.x / look.scale, (ScreenSize().y - input.position.y) / look.scale};
        switch (input.kind) {
            case Kind::Move: event.type = io.MouseDown[0] ? Type::MouseDrag : Type::MouseMove; break;
            case Kind::Wheel:
                io.MouseWheel += input.wheel.y;
                event.type = Type::ScrollWheel;
                break;
            case Kind::Down: io.MouseDown[0] = true; return {.type = Type::MouseDown};
            // This position means no mouse to the library, so the release that follows clicks
            // nothing.
            case Kind::Cancel: io.MousePos = {-FLT_MAX, -FLT_MAX}; [[fallthrough]];
            case Kind::Up: io.MouseDown[0] = false; return {.type = Type::MouseUp};
        }
    }
    return event;
}

void GuiBackEnd::FeedKeys(GuiEvent& event) {
    ImGuiIO& io = ImGui::GetIO();
    io.AddInputCharactersUTF8(Input::TypedText().c_str());
    for (int index = 0; index <= static_cast<int>(Key::End); ++index) {
        const auto key = static_cast<Key>(index);
        // A key pressed and let go within one frame is no longer held, but must still be seen as
        // down.
        io.KeysDown[index] = Input::IsKeyHeld(key) || Input::WasKeyPressed(key);
        // A pointer event or an earlier key has already claimed the pass; the key states are still
        // filled in for the rest.
        if (event.type != GuiEvent::Type::Repaint) continue;
        if (Input::WasKeyReleased(key)) event = {.type = GuiEvent::Type::KeyUp, .key = key};
        if (Input::WasKeyPressed(key)) event = {.type = GuiEvent::Type::KeyDown, .key = key};
    }
}

// Drawing

void GuiBackEnd::Draw(DrawList& list) {
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data) return;
    Mat4 toScreen(1);
    // Undoes the flip in FeedPointer: at a height of 1080 and a scale of 2, a y of 40 lands at
    // 1000.
    toScreen[0][0] = look.scale;
    toScreen[1][1] = -look.scale;
    toScreen[3][1] = ScreenSize().y;

    std::vector<UiVertex> triangles;
    for (const ImDrawList* drawn : std::span(data->CmdLists, data->CmdListsCount)) {
        for (const ImDrawCmd& command : drawn->CmdBuffer) {
            triangles.clear();
            for (const ImDrawIdx index : std::span(drawn->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
                triangles.push_back(ToUi(drawn->VtxBuffer.Data[command.VtxOffset + index]));
            }
            const ImVec4 clip = command.ClipRect;
            list.PushClip({{clip.x, clip.y}, {clip.z, clip.w}}, toScreen);
            list.AddUi(triangles, toScreen, drawnAtlas);
            list.PopClip();
        }
    }
}

}  // namespace engine
