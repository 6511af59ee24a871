/*
 * Keeps subscriptions in one list, identified by name and target, and posts by walking a snapshot
 * of weak pointers taken first. Removal drops the list's shared pointer, which is how the walk
 * learns that an observer has gone.
 */
#include "engine/core/NotificationCenter.h"

#include <algorithm>

namespace orvell {

void NotificationCenter::addObserver(const std::string& name, Observer observer) {
    // Subscriptions of vanished targets are cleared out only here, so hasObserver has to check the
    // target itself.
    std::erase_if(m_subscriptions, [](const auto& each) { return !each->observer.target(); });
    const bool known = std::ranges::any_of(m_subscriptions, [&](const auto& each) {
        return each->name == name && each->observer.target() == observer.target();
    });
    if (!known) {
        m_subscriptions.push_back(std::make_shared<Subscription>(Subscription{name, std::move(observer)}));
    }
}

void NotificationCenter::removeObserver(const Ref* target, const std::string& name) {
    std::erase_if(m_subscriptions,
                  [&](const auto& each) { return each->name == name && each->observer.target() == target; });
}

bool NotificationCenter::hasObserver(const std::string& name) const {
    return std::ranges::any_of(
        m_subscriptions, [&](const auto& each) { return each->name == name && each->observer.target(); });
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // A handler may release the object while later observers still await it.
    const RefPtr<Ref> keepAlive = object;
    // Weak, so that an observer removed by an earlier one is seen to be gone.
    std::vector<std::weak_ptr<Subscription>> audience;
    for (const auto& subscription : m_subscriptions) {
        if (subscription->name == name) audience.push_back(subscription);
    }
    for (const auto& each : audience) {
        // The lock also keeps the callback alive while it runs, should the observer remove itself.
        if (const auto subscription = each.lock()) subscription->observer(object);
    }
}

}  // namespace orvell
