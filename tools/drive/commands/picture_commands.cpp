/*
 * Saves screenshots, puts named things on show through the Showroom, and adds the drawing figures
 * to the answer of `stats`.
 */
#include "drive/commands.h"
#include "drive/showroom.h"
#include "engine/render/render_system.h"

namespace game::drive {
namespace {

Json Shot(Session&, const Words& words) {
    SavePng(RenderSystem::Get().Screenshot(), words.Text(0));
    return nullptr;
}

Json Show(Session& session, const Words& words) {
    std::vector<std::string> written;
    // Addresses and options go on together in the order they were written; they are not told apart
    // here.
    for (int i = 0; i < words.Count(); ++i) written.push_back(words.Text(i));
    Json shown = Json::Array();
    for (const std::string& name : Engine::Get<Showroom>().Show(session, written)) shown.Append(name);
    return Json::Object({{"shown", shown}});
}

/// The figures of the present state, whether or not it has been drawn.
void ReportDrawing(Json& answer) {
    const DrawFigures figures = RenderSystem::Get().Measure();
    // These keys replace the zeros that `stats` puts in its answer before it calls the reporters.
    answer["drawCalls"] = figures.drawCalls;
    answer["triangles"] = figures.triangles;
}

}  // namespace

AT_STARTUP(AddCommand("shot FILE", Shot));
AT_STARTUP(AddCommand("show [ADDRESS...] [OPTION=VALUE...]", Show));
AT_STARTUP(AddToStats(ReportDrawing));

}  // namespace game::drive
