// What the platform's store sells.
#pragma once

#include <array>

namespace orvell {

struct ShopProduct {
    const char* id;
    /// Passed to the store, which shows a localised price of its own.
    int price;
    /// The defaults of what the product gives. VarList has the values in force.
    int rubies;
    /// Of each of the two items.
    int items;
};

/// A product's index here is its number everywhere: price texts, credits and buy buttons.
constexpr std::array<ShopProduct, 8> SHOP_PRODUCT{{
    {"pelmorad2_ruby_3000", 3000, 300, 0},
    {"pelmorad2_ruby_5000", 5000, 500, 0},
    {"pelmorad2_ruby_10000", 10000, 1100, 0},
    {"pelmorad2_ruby_30000", 30000, 3600, 0},
    {"pelmorad2_ruby_50000", 50000, 6500, 0},
    {"pelmorad2_ruby_100000", 100000, 15000, 0},
    {"pelmorad2_rpack_50000", 50000, 5000, 15},
    {"pelmorad2_rpack_100000", 100000, 12000, 35},
}};
constexpr int kShopProductCount = static_cast<int>(SHOP_PRODUCT.size());

}  // namespace orvell
