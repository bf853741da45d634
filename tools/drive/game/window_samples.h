#pragma once

#include <string>

#include "drive/commands.h"

// What `open WINDOW` passes to a window. A feature lists its own in a source file of this folder:
//
//     Args SampleQuestion() { return {Localised(text::kLeaveRun)}; }
//     AT_STARTUP(AddWindowSample("QuestionUIWindow", SampleQuestion));

namespace game::drive {

/// Sets up any record that the window needs, and gives the values for its `OnOpen(objs)`; none for `OnOpen()`.
using WindowSample = Args (*)();

/// A window without a sample is opened without values.
void AddWindowSample(const std::string& name, WindowSample sample);

}  // namespace game::drive
