#pragma once

/// The platform's systems begin a frame in this order, ahead of all others.
namespace engine::order {

inline constexpr int kInput = -3000;
inline constexpr int kHostMessages = -2000;
inline constexpr int kHttp = -1000;

}  // namespace engine::order
