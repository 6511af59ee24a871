// Buying from the platform's store: starting a purchase, and the poll that credits what was paid for.
//
// The shop, the menu and the play screen each run the poll on a timer of their own:
//
//     schedule(&MenuScene::purchaseBuyTimer, kPaymentPollSeconds);
//
//     void MenuScene::purchaseBuyTimer(float) {
//         if (pollPayment() == PaymentPoll::Finished) unschedule(&MenuScene::purchaseBuyTimer);
//         refresh_ui();
//     }
#pragma once

#include "app/store/Products.h"

namespace orvell {

constexpr float kPaymentPollSeconds = 1;

enum class PaymentPoll {
    /// Nothing has been paid yet, or a payment is still pending.
    KeepPolling,
    /// A payment was handled and no other is pending.
    Finished,
};

/// Opens the store's purchase flow. The result comes only through the poll.
void startPurchase(int product);

/// Handles the oldest pending payment: credits it, writes the save, and only then confirms it. When the
/// save cannot be written the payment stays pending, uncredited. The save records the payment with its
/// credit, so one that the game died before confirming is confirmed at the next poll and credited no more.
PaymentPoll pollPayment();

/// Adds a product's rubies and items, writes the save and sends it to the cloud. False, with nothing added,
/// for an unknown product or when the save cannot be written.
bool creditProduct(int product);

}  // namespace orvell
