#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/debug_gui/gui_event.h"
#include "engine/scene/engine.h"

namespace engine {

class GuiBackEnd;

/// An immediate-mode interface for developers, on top of everything. Its listeners describe it anew in every frame,
/// drawn or not; while there are none it costs nothing. Controls stack downwards, except directly inside a `Row`.
class DebugGui : public System {
public:
    using Content = std::function<void()>;
    enum class Align { Left, Centre, Right };

    /// Sizes are in canvas units, from the top left.
    struct Look {
        float scale = 1;  ///< Pixels to a unit.
        float fontSize = 16;
        float scrollbarWidth = 16;
    };

    /// Something in view.
    struct Item {
        std::string text;
        Rect box;  ///< In screen pixels.
        bool isControl = false;
    };

    DebugGui();
    ~DebugGui() override;
    static DebugGui& Get() { return Engine::Get<DebugGui>(); }

    // Containers. An exception ends only the innermost content.

    /// Holds everything else. A solid one has a backdrop, which keeps pointers from the game as controls do.
    void Area(Vec2 position, Vec2 size, bool solid, const Content& content);
    /// Cells of these widths; those of width 0 share what is left. Further cells begin another line.
    void Row(const std::vector<float>& widths, const Content& content);
    void Grid(int columns, const Content& content) { Row(std::vector<float>(columns), content); }
    /// One cell of a row, with several controls.
    void Column(const Content& content);
    /// Takes the rest of the area, up to that height. It keeps its position by its name.
    void Scroll(const std::string& name, float mostHeight, const Content& content);

    /// Wraps. One line is centred in `height`.
    void Label(const std::string& text, Color color = kWhite, Align align = Align::Left, float height = 0);
    /// A text in a frame, which cannot be edited.
    void TextArea(const std::string& text, Color color = kWhite);
    /// Returns whether it has just been pressed.
    bool Button(const std::string& text, float height, bool isLit = false);
    void TextField(std::string& text, float height);
    void Space(float height);

    /// What the last pass showed.
    const std::vector<Item>& Items() const { return items; }
    bool Covers(Vec2 screen) const;
    /// Whether a field has the keyboard.
    bool IsTyping() const;

    Event<DebugGui&> onGui;
    Look look;                             ///< Takes effect with the next pass.
    std::optional<GuiEvent> currentEvent;  ///< Only during a pass.

private:
    void Animate() override;

    void Fill(const Content& content, bool isRow);
    void NextCell();
    std::string NextId();
    void NoteItem(const std::string& text, bool isControl);
    Rect ToScreen(Vec2 topLeft, Vec2 bottomRight) const;

    std::unique_ptr<GuiBackEnd> backEnd;
    std::vector<Item> items;
    std::vector<Rect> covered;
    bool inRow = false;
    int idCount = 0;
};

}  // namespace engine
