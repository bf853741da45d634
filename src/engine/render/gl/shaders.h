#pragma once

#include <string>

namespace engine {
struct Program;
}

/// GLSL ES 3.00 sources. Every program writes premultiplied colour, so one blend function serves them all.
namespace engine::gl {

std::string VertexSource(const Program& program);
std::string FragmentSource(const Program& program);

}  // namespace engine::gl
