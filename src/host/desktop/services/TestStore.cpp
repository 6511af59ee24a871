#include "host/desktop/services/TestStore.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"

namespace orvell {

TestStore::TestStore() : m_ledger("store.json") {}

bool TestStore::purchase(const std::string& productId) {
    Json::Value ledger = m_ledger.value();
    // The game knows a payment that it has credited by its number, so no number may come round again.
    int last = json::getInt(ledger, "lastNumber");
    for (const Json::Value& payment : json::arrayMember(ledger, "pending")) {
        last = std::max(last, json::getInt(payment, "number"));
    }
    if (last >= std::numeric_limits<int>::max()) {
        logError("The test store has used up its payment numbers");
        return false;
    }
    Json::Value payment;
    payment["number"] = ledger["lastNumber"] = std::max(last, 0) + 1;
    payment["product"] = productId;

    Json::Value pending = json::arrayMember(ledger, "pending");
    pending.append(payment);
    ledger["pending"] = pending;
    return m_ledger.replace(ledger);
}

std::string TestStore::pendingPayment() const {
    const Json::Value& pending = json::arrayMember(m_ledger.value(), "pending");
    if (pending.empty()) return {};
    const Json::Value& oldest = pending[0];
    return formatText("%d|test|%s|0|0", json::getInt(oldest, "number"),
                      json::getText(oldest, "product").c_str());
}

void TestStore::confirm(int number) {
    // Payments are handed out oldest first, so confirming one settles those before it too. A confirmation
    // that cannot be written leaves the payment pending, and the game, which knows it credited it, confirms
    // it again.
    Json::Value ledger = m_ledger.value();
    ledger["pending"] = Json::arrayValue;
    for (const Json::Value& payment : json::arrayMember(m_ledger.value(), "pending")) {
        if (json::getInt(payment, "number") > number) ledger["pending"].append(payment);
    }
    m_ledger.replace(ledger);
}

}  // namespace orvell
