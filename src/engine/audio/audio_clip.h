#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

/// A sound in memory, as mono samples. The asset of a ".wav" file.
class AudioClip : public Asset {
public:
    static constexpr int kSampleRate = 32000;

    explicit AudioClip(std::vector<std::int16_t> samples = {}) : samples(std::move(samples)) {}

    /// In seconds.
    float Length() const { return static_cast<float>(samples.size()) / kSampleRate; }
    const std::vector<std::int16_t>& Samples() const { return samples; }

private:
    std::vector<std::int16_t> samples;
};

}  // namespace engine
