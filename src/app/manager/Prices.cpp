// AppManager: the store's localised price texts.
#include "app/AppManager.h"
#include "app/VarList.h"
#include "app/bridge/GameService.h"
#include "app/store/Products.h"
#include "engine/core/Json.h"
#include "toolkit/util/Text.h"

namespace orvell {

// The direct reply is not used. Prices arrive later as a "setitemprice" event, which onSetData
// passes to setItemPriceData.
void AppManager::requestItemPriceData() {
    Json::Value command = makeCommand("reqitemprice");
    command["pidscnt"] = kShopProductCount;
    for (const ShopProduct& product : SHOP_PRODUCT) {
        // The first append turns the missing member into an array; each one returns the new
        // object, which then gets its "pid".
        command["pids"].append(Json::objectValue)["pid"] = product.id;
    }
    qvPlayGameMessage(command);
}

void AppManager::setItemPriceData(const std::string& text) {
    // Set before parsing, so it tells that an answer came, not that it held prices.
    m_bItemPriceSet = true;
    const std::optional<Json::Value> prices = json::parseObject(text);
    if (!prices) return;
    for (int product = 0; product < kShopProductCount; ++product) {
        VarList::getInstance()->setShop_ItemPriceString(product,
                                                        json::getText(*prices, SHOP_PRODUCT[product].id));
    }
}

void AppManager::setItemPriceDataIos(const std::string& text) {
    int product = 0;
    // These prices carry no ids and count by position: "a|b" gives a to product 0 and b to product
    // 1.
    for (const std::string& price : qvutils::str_split(text, '|')) {
        VarList::getInstance()->setShop_ItemPriceString(product++, price);
    }
}

}  // namespace orvell
