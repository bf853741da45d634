#pragma once

#include <cstdint>
#include <memory>

namespace engine {

/// Something that the graphics device keeps a copy of. The device refreshes its copy after `MarkChanged`,
/// and frees it when the original is gone.
class GpuResource {
public:
    GpuResource() = default;
    GpuResource(const GpuResource&) {}
    GpuResource& operator=(const GpuResource&) {
        MarkChanged();
        return *this;
    }

    void MarkChanged() { ++*revision; }
    /// Doubles as the resource's identity.
    const std::shared_ptr<uint64_t>& Revision() const { return revision; }

private:
    std::shared_ptr<uint64_t> revision = std::make_shared<uint64_t>(1);
};

}  // namespace engine
