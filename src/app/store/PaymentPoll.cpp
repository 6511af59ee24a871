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

/// Either the credit is on disk afterwards, with the payment that it was for recorded beside it, or it did
/// not happen.
bool creditAndSave(int product, const std::optional<CreditedPayment>& payment = std::nullopt) {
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
    if (payment) save.addCreditedPayment(*payment);
    if (appManager().saveSaveData()) return true;

    for (const Credit& credit : credits) {
        save.setAmount(credit.code, credit.before);
    }
    if (payment) save.removeCreditedPayment(*payment);
    return false;
}

CreditedPayment recordOf(const PaymentResult& payment) {
    return {payment.number, payment.productId};
}

void settle(const PaymentResult& payment) {
    const std::optional<int> product = findProduct(payment.productId);
    if (!product) return;

    // A run that died between saving the credit and confirming it has already paid this one out.
    const bool creditIsDue = payment.noCredit == 0 && !currentSave().hasCreditedPayment(recordOf(payment));
    if (creditIsDue && !creditAndSave(*product, recordOf(payment))) return;
    confirmPayment(static_cast<int>(payment.number));
    if (creditIsDue) appManager().syncSavedGameData();
}

/// The store reports a payment until it is confirmed and never numbers another one the same, so a payment
/// that it no longer reports can be left out of the next save: every one, when nothing is pending. A record
/// stays while the confirmation of the payment just handled has not taken.
void forgetConfirmed(const PaymentResult& pending, const PaymentResult* handled = nullptr) {
    if (pending.number == 0) {
        currentSave().setCreditedPayments({});
    } else if (handled && recordOf(pending) != recordOf(*handled)) {
        currentSave().removeCreditedPayment(recordOf(*handled));
    }
}

}  // namespace

void startPurchase(int product) {
    if (isProduct(product)) purchase("", SHOP_PRODUCT[product].id, SHOP_PRODUCT[product].price);
}

PaymentPoll pollPayment() {
    const PaymentResult payment = getPayment();
    if (payment.number == 0) {
        forgetConfirmed(payment);
        // The player may still be busy with the store's own dialogue.
        return PaymentPoll::KeepPolling;
    }

    settle(payment);
    const PaymentResult next = getPayment();
    forgetConfirmed(next, &payment);
    return next.number == 0 ? PaymentPoll::Finished : PaymentPoll::KeepPolling;
}

bool creditProduct(int product) {
    if (!isProduct(product) || !creditAndSave(product)) return false;
    appManager().syncSavedGameData();
    return true;
}

}  // namespace orvell
