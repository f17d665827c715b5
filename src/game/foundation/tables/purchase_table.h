#pragma once

#include <string>
#include <vector>

#include "game/foundation/tables/table_manager.h"
#include "platform/store/store.h"

namespace frizo {

using platform::ProductType;

// Something that the stores sell, and what buying it grants.
struct IAPProduct {
    std::string globalID;  // The id that the game uses everywhere.
    std::string googlePlayID;
    std::string appleAppStoreID;
    ProductType type = ProductType::Consumable;
    int subscriptionPeriod = 0;
    float price = 0;
    int coinPaymentCount = 0;
    int itemPaymentCount = 0;     // Of each booster and each item.
    int infiniteHeartPeriod = 0;  // Hours.

    JSON_FIELDS(globalID, googlePlayID, appleAppStoreID, type, subscriptionPeriod, price, coinPaymentCount,
                itemPaymentCount, infiniteHeartPeriod)
};

// The products, in the order of the shops. The last row is the challenge pass, which gets no ordinary cell.
class FrizoPurchaseTable : public FrizoTableObject {
  public:
    static constexpr auto kFile = "purchases.json";

    std::vector<IAPProduct> products;

    const IAPProduct* GetProductById(std::string_view id) const { return FindRow(products, &IAPProduct::globalID, id); }
    void AddProduct(IAPProduct product) { products.push_back(std::move(product)); }

    JSON_FIELDS(products)
};

}  // namespace frizo
