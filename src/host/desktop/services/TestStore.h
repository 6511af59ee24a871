// A store that charges nothing, but keeps its payments as carefully as a real one.
#pragma once

#include <string>

#include "host/desktop/services/Document.h"

namespace orvell {

class TestStore {
public:
    TestStore();

    /// Records a payment, which stays on disk until it is confirmed. Its number is one that no payment had
    /// before. False when it could not be written, or when no number is left.
    bool purchase(const std::string& productId);
    /// The oldest unconfirmed payment as "number|text|product|no-credit flag|extra"; empty when there is
    /// none.
    std::string pendingPayment() const;
    void confirm(int number);

private:
    Document m_ledger;
};

}  // namespace orvell
