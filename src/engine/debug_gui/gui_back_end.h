#pragma once

#include <imgui.h>

#include <deque>
#include <set>
#include <string_view>

#include "engine/debug_gui/debug_gui.h"

namespace engine {

class DrawList;
class Texture;

/// Joins Dear ImGui to the engine: it feeds it the input, keeps its font, and draws its lists as widgets.
/// Private to `DebugGui`.
class GuiBackEnd : public Tracked {
public:
    GuiBackEnd();
    ~GuiBackEnd() override;

    GuiEvent BeginPass(const DebugGui::Look& wanted);
    void EndPass();
    /// The atlas holds only the characters that have been shown; new ones are there from the next pass on.
    void NeedGlyphs(std::string_view text);

private:
    void BuildAtlas();
    GuiEvent FeedPointer();
    void FeedKeys(GuiEvent& event);
    void Draw(DrawList& list);

    DebugGui::Look look;
    std::set<ImWchar> characters;
    std::vector<ImWchar> ranges;
    Shared<Texture> atlas;  ///< Nothing when it is out of date.
    Shared<Texture> drawnAtlas;
    std::deque<PointerInput> waiting;
};

}  // namespace engine
