/*
 * Turns sorted draw items into fewer draw calls. Each item in turn joins a recent group of the
 * same state or starts a group of its own, and the groups are then written out as batches with
 * their indices copied side by side. Items with a mesh skip that copying, as their index ranges
 * belong to the mesh.
 */
#include "engine/render/batcher.h"

#include <utility>

namespace engine {
namespace {

/// Bounds the search for a batch to join.
constexpr int kLookBack = 48;

using Group = std::vector<const DrawItem*>;

bool Overlap(const Vec4& a, const Vec4& b) { return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w; }

// Opaque items may trade places within a queue, where the depth test settles what is seen. Blended
// ones may if both add their light, since a sum has no order, or if their boxes do not touch.
bool MaySwap(const DrawItem& a, const DrawItem& b) {
    if (!a.order.blended && !b.order.blended) return a.order.queue == b.order.queue;
    if (a.order.blended != b.order.blended) return false;
    return (a.additive && b.additive) || !Overlap(a.screenBox, b.screenBox);
}

// Looks back for the nearest group of the same state, then checks the item against whatever was
// drawn after that group. With A, B, A2 in order, A2 joins A if it may swap with B.
Group* GroupToJoin(std::vector<Group>& groups, const DrawItem& item) {
    if (item.batch.mesh) return nullptr;
    const auto isPassable = [&](const Group& group) {
        return std::ranges::all_of(group, [&](const DrawItem* other) { return MaySwap(item, *other); });
    };
    const auto takesItem = [&](const Group& group) {
        return !group.front()->batch.mesh && group.front()->batch.state == item.batch.state;
    };
    const auto end = groups.rbegin() + std::min<std::ptrdiff_t>(kLookBack, std::ssize(groups));
    const auto found = std::find_if(groups.rbegin(), end, takesItem);
    return found != end && std::all_of(groups.rbegin(), found, isPassable) ? &*found : nullptr;
}

}  // namespace

void MakeBatches(const std::vector<DrawItem>& items, Pass& pass) {
    Group sorted;
    for (const DrawItem& item : items) sorted.push_back(&item);
    // Stability matters: items with equal orders, such as the parts of one UI drawable, must stay
    // as they were submitted.
    std::ranges::stable_sort(sorted, [](const DrawItem* a, const DrawItem* b) { return a->order < b->order; });

    std::vector<Group> groups;
    for (const DrawItem* item : sorted) {
        Group* group = GroupToJoin(groups, *item);
        (group ? *group : groups.emplace_back()).push_back(item);
    }

    // The items' ranges refer to the old lists, so these are kept aside as the source while the
    // new ones grow.
    const std::vector<std::uint32_t> unsorted = std::exchange(pass.indices, {});
    const std::vector<std::uint32_t> unsortedOutlines = std::exchange(pass.outlineIndices, {});
    pass.indices.reserve(unsorted.size());
    for (const Group& group : groups) {
        Batch& batch = pass.batches.emplace_back(group.front()->batch);
        if (batch.mesh) continue;
        const bool isOutline = batch.state.program.shading == Shading::UiOutline;
        std::vector<std::uint32_t>& indices = isOutline ? pass.outlineIndices : pass.indices;
        batch.firstIndex = static_cast<std::uint32_t>(indices.size());
        for (const DrawItem* item : group) {
            // Items at 0 to 5 and 12 to 17 become one run of 12 indices.
            const auto first = (isOutline ? unsortedOutlines : unsorted).begin() + item->batch.firstIndex;
            indices.insert(indices.end(), first, first + item->batch.indexCount);
        }
        batch.indexCount = static_cast<std::uint32_t>(indices.size()) - batch.firstIndex;
    }
}

}  // namespace engine
