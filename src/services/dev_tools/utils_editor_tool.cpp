/*
 * Tests the input event that the debug interface is handling now, and replaces text in files. The
 * key and mouse tests all pass through GetInputEventType, which makes sure that there is an event
 * of the wanted type; it must stay the first operand, since the others read the event without a
 * check.
 */
#include "services/dev_tools/utils_editor_tool.h"

#include "engine/core/files.h"
#include "engine/debug_gui/debug_gui.h"
#include "engine/physics/physics.h"

namespace game {

namespace {

using Type = GuiEvent::Type;

const std::optional<GuiEvent>& Current() { return DebugGui::Get().currentEvent; }

}  // namespace

bool UtilsEditorTool::GetKeyDown(Key keyCode) { return GetInputEventType(Type::KeyDown) && Current()->key == keyCode; }

bool UtilsEditorTool::GetMouseDown(int mouseType) {
    // A press with a modifier held does not count here, whereas GetKeyDown ignores modifiers.
    return CheckCombinKey(GuiEvent::kNoModifiers, Type::MouseDown, mouseType);
}

bool UtilsEditorTool::GetMouseUp(int mouseType) {
    return CheckCombinKey(GuiEvent::kNoModifiers, Type::MouseUp, mouseType);
}

bool UtilsEditorTool::GetMouse(int mouseType) {
    return GetMouseDown(mouseType) || CheckCombinKey(GuiEvent::kNoModifiers, Type::MouseDrag, mouseType);
}

bool UtilsEditorTool::GetInputEventType(Type type) { return Current() && Current()->type == type; }

bool UtilsEditorTool::CheckCombinKey(int modifiers, Type type, Key keyCode) {
    return GetInputEventType(type) && Current()->modifiers == modifiers && Current()->key == keyCode;
}

bool UtilsEditorTool::CheckCombinKey(int modifiers, Type type, int mouseType) {
    return GetInputEventType(type) && Current()->modifiers == modifiers && Current()->button == mouseType;
}

bool UtilsEditorTool::GetMouseRayHitInScene(RaycastHit& hit, float, LayerMask) {
    hit = {};
    return false;
}

void UtilsEditorTool::ReplaceCsScriptContext(const std::string& scriptPath, const std::string& oldStr,
                                             const std::string& newStr, int /*startIndex*/, int count) {
    const std::optional<std::string> script = ReadFile(scriptPath);
    if (!script) throw Error("there is no file " + scriptPath);
    std::vector<std::string> lines = Split(*script, '\n');
    for (std::string& line : lines) {
        if (!HasText(line, oldStr)) continue;
        line = Replace(line, oldStr, newStr);
        Log::Info("修改脚本文本:" + oldStr + "  -->" + line);
        if (--count <= 0) break;
    }
    // The file is written back even if no line matched.
    ReplaceFile(scriptPath, Join(lines, "\n"));
}

}  // namespace game
