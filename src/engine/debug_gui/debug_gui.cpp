/*
 * Builds the developers' interface on Dear ImGui. Once a frame `Animate` opens a pass, lets the
 * listeners call the containers and controls, and closes it. Containers run their content through
 * `Fill`, which tracks whether controls sit directly in a row; controls call `NextCell` before
 * drawing and `NoteItem` after it. What they note is kept in `items` and `covered` until the next
 * pass, for queries about what is on screen and which points belong to the interface.
 */
#include "engine/debug_gui/debug_gui.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/debug_gui/gui_back_end.h"

namespace engine {

namespace {

constexpr float kBackdropMargin = 12;
constexpr float kFieldInset = 10;
constexpr ImU32 kBackdrop = IM_COL32(14, 18, 34, 240);
constexpr ImU32 kShadow = IM_COL32(0, 0, 0, 220);

Vec2 FromGui(ImVec2 point) { return {point.x, point.y}; }

ImVec2 ToGui(Vec2 point) { return {point.x, point.y}; }

ImU32 ToGui(Color color) { return ImGui::GetColorU32(ImVec4(color.r, color.g, color.b, color.a)); }

float FreeWidth() { return ImGui::GetContentRegionAvail().x; }

Vec2 SizeOf(const std::string& text, float width) {
    // The false makes ImGui measure the whole text, including anything after "##".
    return FromGui(ImGui::CalcTextSize(text.data(), text.data() + text.size(), false, width));
}

void DrawText(const std::string& text, Vec2 at, float width, ImU32 color) {
    // No font and size 0 stand for the current ones.
    ImGui::GetWindowDrawList()->AddText(nullptr, 0, ToGui(at), color, text.data(), text.data() + text.size(), width);
}

}  // namespace

DebugGui::DebugGui() = default;
DebugGui::~DebugGui() = default;

void DebugGui::Animate() {
    items.clear();
    covered.clear();
    if (!onGui) return backEnd.reset();
    if (!backEnd) backEnd = std::make_unique<GuiBackEnd>();

    // Ids are numbered in order of calls, so a control keeps its state between frames as long as
    // the same number of ids is taken before it.
    idCount = 0;
    currentEvent = backEnd->BeginPass(look);
    // An exception from a listener must not get past here, or the pass would be left open.
    Guard("the debug interface", [this] { onGui(*this); });
    currentEvent.reset();
    backEnd->EndPass();
}

bool DebugGui::Covers(Vec2 screen) const {
    return std::ranges::any_of(covered, [screen](const Rect& box) { return box.Contains(screen); });
}

// Without listeners there is no back end, and ImGui is not asked.
bool DebugGui::IsTyping() const { return backEnd && ImGui::GetIO().WantTextInput; }

// Containers

void DebugGui::Area(Vec2 position, Vec2 size, bool solid, const Content& content) {
    // Ends the area a margin short of the display's edge: at x 100 on a display 1280 wide, at most
    // 1168 remain.
    size = glm::min(size, FromGui(ImGui::GetIO().DisplaySize) - position - kBackdropMargin);
    if (solid) {
        const Vec2 from = position - kBackdropMargin;
        const Vec2 to = position + size + kBackdropMargin;
        ImGui::GetBackgroundDrawList()->AddRectFilled(ToGui(from), ToGui(to), kBackdrop, kBackdropMargin);
        // The margin counts as covered too.
        covered.push_back(ToScreen(from, to));
    }
    ImGui::SetNextWindowPos(ToGui(position));
    ImGui::SetNextWindowSize(ToGui(size));
    ImGui::Begin(NextId().c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove);
    Fill(content, false);
    ImGui::End();
}

void DebugGui::Row(const std::vector<float>& widths, const Content& content) {
    NextCell();
    // A table remembers its columns' widths, so another shape needs another id.
    std::string id = NextId();
    // Widths 120 and 0 with the counter at 3 give "###3,120,0".
    for (const float width : widths) id += "," + std::to_string(static_cast<int>(width));
    if (!ImGui::BeginTable(id.c_str(), static_cast<int>(widths.size()))) return;
    for (const float width : widths) {
        // Stretched columns all get weight 1 and so share the rest equally.
        const auto sizing = width > 0 ? ImGuiTableColumnFlags_WidthFixed : ImGuiTableColumnFlags_WidthStretch;
        ImGui::TableSetupColumn(nullptr, sizing, width > 0 ? width : 1);
    }
    Fill(content, true);
    ImGui::EndTable();
}

void DebugGui::Column(const Content& content) {
    NextCell();
    Fill(content, false);
}

void DebugGui::Scroll(const std::string& name, float mostHeight, const Content& content) {
    NextCell();
    // The child window has its own id scope, so counting starts again inside. Restoring the count
    // afterwards keeps later ids the same however much the content holds, or when it is skipped as
    // out of view.
    const int outerCount = std::exchange(idCount, 0);
    if (ImGui::BeginChild(name.c_str(), {0, std::min(mostHeight, ImGui::GetContentRegionAvail().y)})) {
        Fill(content, false);
    }
    // ImGui wants `EndChild` whatever `BeginChild` returned, unlike `EndTable`, which only follows
    // a table that was begun.
    ImGui::EndChild();
    idCount = outerCount;
}

void DebugGui::Fill(const Content& content, bool isRow) {
    // Nested content sets its own layout; the outer one is put back even after an exception, since
    // `Guard` keeps that inside.
    const bool outer = std::exchange(inRow, isRow);
    Guard("the debug interface", content);
    inRow = outer;
}

void DebugGui::NextCell() {
    if (inRow) ImGui::TableNextColumn();
}

// ImGui derives the id only from "###" onwards, so a button's caption can change without making it
// another button.
std::string DebugGui::NextId() { return "###" + std::to_string(idCount++); }

// Controls

void DebugGui::Label(const std::string& text, Color color, Align align, float height) {
    NextCell();
    const Vec2 size = SizeOf(text, FreeWidth());
    const Vec2 box(FreeWidth(), std::max(size.y, height));
    const float share = align == Align::Left ? 0 : align == Align::Centre ? 0.5f : 1;
    // Shifts the text by its share of the spare room: 80 wide in a box of 200, centred, it moves
    // 60 to the right. Vertically it is always centred.
    const Vec2 at = FromGui(ImGui::GetCursorScreenPos()) + (box - size) * Vec2(share, 0.5f);
    ImGui::Dummy(ToGui(box));
    if (!ImGui::IsItemVisible()) return;
    // The shadow goes first, so the text lies on top of it.
    DrawText(text, at + 2.f, box.x, kShadow);
    DrawText(text, at, box.x, ToGui(color));
    NoteItem(text, false);
}

void DebugGui::TextArea(const std::string& text, Color color) {
    NextCell();
    const float width = FreeWidth() - 2 * kFieldInset;
    ImGui::Dummy({FreeWidth(), SizeOf(text, width).y + kFieldInset});
    if (!ImGui::IsItemVisible()) return;
    ImGui::GetWindowDrawList()->AddRectFilled(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(),
                                              ImGui::GetColorU32(ImGuiCol_FrameBg), ImGui::GetStyle().FrameRounding);
    // Half the inset above the text and half below make up the height reserved for it.
    DrawText(text, FromGui(ImGui::GetItemRectMin()) + Vec2(kFieldInset, kFieldInset / 2), width, ToGui(color));
    NoteItem(text, false);
}

bool DebugGui::Button(const std::string& text, float height, bool isLit) {
    NextCell();
    ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(isLit ? ImGuiCol_ButtonActive : ImGuiCol_Button));
    // The id is appended to the caption, where ImGui does not show it.
    const bool pressed = ImGui::Button((text + NextId()).c_str(), {FreeWidth(), height});
    ImGui::PopStyleColor();
    NoteItem(text, true);
    return pressed;
}

void DebugGui::TextField(std::string& text, float height) {
    NextCell();
    // The padding centres the text; one that is too long for that follows the caret.
    const Vec2 padding = (Vec2(FreeWidth(), height) - SizeOf(text, 0)) / 2.f;
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {std::max(padding.x - kFieldInset, kFieldInset), padding.y});
    ImGui::SetNextItemWidth(FreeWidth());
    // In a field 200 wide, text of 60 leaves 70 on each side and needs no scrolling. Text of 190
    // leaves 5, so the padding stops at the inset and scrolling is allowed.
    const ImGuiInputTextFlags scrolling = padding.x < 2 * kFieldInset ? 0 : ImGuiInputTextFlags_NoHorizontalScroll;
    ImGui::InputText(NextId().c_str(), &text, ImGuiInputTextFlags_AutoSelectAll | scrolling);
    ImGui::PopStyleVar();
    NoteItem(text, true);
}

void DebugGui::Space(float height) {
    NextCell();
    ImGui::Dummy({0, height});
}

void DebugGui::NoteItem(const std::string& text, bool isControl) {
    // Asks about the item ImGui handled last, so this must be called before another one is
    // submitted.
    if (!ImGui::IsItemVisible()) return;
    backEnd->NeedGlyphs(text);
    const Rect box = ToScreen(FromGui(ImGui::GetItemRectMin()), FromGui(ImGui::GetItemRectMax()));
    items.push_back({text, box, isControl});
    // Labels and text areas are listed but do not keep pointers from the game.
    if (isControl) covered.push_back(box);
}

Rect DebugGui::ToScreen(Vec2 topLeft, Vec2 bottomRight) const {
    const float top = ScreenSize().y;
    const float scale = look.scale;
    // Screen pixels count upwards, canvas units downwards. With a screen 1080 high and scale 2, a
    // box from 10 to 30 spans 1020 to 1060.
    return {{topLeft.x * scale, top - bottomRight.y * scale}, {bottomRight.x * scale, top - topLeft.y * scale}};
}

}  // namespace engine
