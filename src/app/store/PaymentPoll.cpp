#include "app/store/PaymentPoll.h"

#include <algorithm>
#include <optional>

#include "app/AppManager.h"
#include "app/VarList.h"
#include "app/bridge/Bridge.h"
#include "toolkit/util/Text.h"

namespace orvell {
namespace {

bool isProduct(int product) {
    return product >= 0 && product < kShopProductCount;
}

std::optional<int> findProduct(const std::string& id) {
    for (int product = 0; product < kShopProductCount; ++product) {
        if (qvutils::iequals(id, SHOP_PRODUCT[product].id)) return product;
    }
    return std::nullopt;
}

/// Either the credit is on disk afterwards, or it did not happen.
bool creditAndSave(int product) {
    const VarList& variables = *VarList::getInstance();
    SaveData& save = currentSave();
    struct Credit {
        AppDataCode code;
        int amount;
        int before = 0;
    } credits[] = {{kRubies, std::max(variables.getShop_ItemCnt(product), 0)},
                   {kFireBallStock, variables.getShop_ItemFireCnt(product)},
                   {kSameColorStock, variables.getShop_ItemSameColorPrice(product)}};

    for (Credit& credit : credits) {
        credit.before = save.getAmount(credit.code);
        save.addAmount(credit.code, credit.amount);
    }
    if (appManager().saveSaveData()) return true;

    for (const Credit& credit : credits) {
        save.setAmount(credit.code, credit.before);
    }
    return false;
}

void settle(const PaymentResult& payment) {
    const std::optional<int> product = findProduct(payment.productId);
    if (!product) return;

    const bool creditIsDue = payment.noCredit == 0;
    if (creditIsDue && !creditAndSave(*product)) return;
    confirmPayment(static_cast<int>(payment.number));
    if (creditIsDue) appManager().syncSavedGameData();
}

}  // namespace

void startPurchase(int product) {
    if (isProduct(product)) purchase("", SHOP_PRODUCT[product].id, SHOP_PRODUCT[product].price);
}

PaymentPoll pollPayment() {
    const PaymentResult payment = getPayment();
    // The player may still be busy with the store's own dialogue.
    if (payment.number == 0) return PaymentPoll::KeepPolling;

    settle(payment);
    return getPayment().number == 0 ? PaymentPoll::Finished : PaymentPoll::KeepPolling;
}

bool creditProduct(int product) {
    if (!isProduct(product) || !creditAndSave(product)) return false;
    appManager().syncSavedGameData();
    return true;
}

}  // namespace orvell
