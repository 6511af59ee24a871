#include "host/desktop/services/TestStore.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"

namespace orvell {

TestStore::TestStore() : m_ledger("store.json") {}

bool TestStore::purchase(const std::string& productId) {
    Json::Value ledger = m_ledger.value();
    const int last = std::clamp(json::getInt(ledger, "lastNumber"), 0, std::numeric_limits<int>::max() - 1);
    Json::Value payment;
    payment["number"] = ledger["lastNumber"] = last + 1;
    payment["product"] = productId;

    Json::Value pending = json::arrayMember(ledger, "pending");
    pending.append(payment);
    ledger["pending"] = pending;
    return m_ledger.replace(ledger);
}

std::string TestStore::pendingPayment() const {
    for (const Json::Value& payment : json::arrayMember(m_ledger.value(), "pending")) {
        const int number = json::getInt(payment, "number");
        if (number > m_confirmedUpTo) {
            return formatText("%d|test|%s|0|0", number, json::getText(payment, "product").c_str());
        }
    }
    return {};
}

void TestStore::confirm(int number) {
    // Payments are handed out oldest first, so confirming one settles those before it too.
    m_confirmedUpTo = std::max(m_confirmedUpTo, number);
    Json::Value ledger = m_ledger.value();
    ledger["pending"] = Json::arrayValue;
    for (const Json::Value& payment : json::arrayMember(m_ledger.value(), "pending")) {
        if (json::getInt(payment, "number") > m_confirmedUpTo) ledger["pending"].append(payment);
    }
    m_ledger.replace(ledger);
}

}  // namespace orvell
