#pragma once

#include <tuple>
#include <vector>

#include "engine/render/pass.h"

namespace engine {

/// Some triangles on their way into a pass.
struct DrawItem {
    /// What decides the order of drawing.
    struct Order {
        bool blended = false;
        int sortingLayer = 0, sortingOrder = 0;
        int queue = 0;
        float distance = 0;  ///< Negated for what is blended, which is drawn far to near.

        bool operator<(const Order& other) const {
            return std::tie(blended, sortingLayer, sortingOrder, queue, distance) <
                   std::tie(other.blended, other.sortingLayer, other.sortingOrder, other.queue, other.distance);
        }
    };

    Order order;
    Batch batch;
    Vec4 screenBox{-1, -1, 1, 1};  ///< Left, bottom, right, top.
    bool additive = false;
};

/// Sorts the items into the pass's batches, and the pass's indices to match. An item joins an earlier batch of its
/// state whenever drawing it that much sooner cannot change the picture.
void MakeBatches(const std::vector<DrawItem>& items, Pass& pass);

}  // namespace engine
