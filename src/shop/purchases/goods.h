#pragma once

namespace game {

class ProductConfig;

/// What each type of product gives.
namespace Goods {

/// An unknown type gives nothing.
void Grant(const ProductConfig& product);
/// Discounted packs do not count towards the first top-up.
bool IsOnSale(const ProductConfig& product);

}  // namespace Goods

}  // namespace game
