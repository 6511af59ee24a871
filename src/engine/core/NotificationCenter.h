// Notifications by name, from whoever posts them to whoever observes them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"

namespace orvell {

/// Observers are told in the order they were added, and go with their target. One that is added while a
/// notification is being posted does not get it; one that is removed meanwhile does not either.
class NotificationCenter : public Ref {
public:
    /// It is handed the notification's object, which may be null.
    using Observer = Callback<void(Ref*)>;

    NotificationCenter() = default;

    /// A target observes a name once: adding it again changes nothing.
    void addObserver(const std::string& name, Observer observer);
    void removeObserver(const Ref* target, const std::string& name);
    bool hasObserver(const std::string& name) const;

    void postNotification(const std::string& name, Ref* object = nullptr);

private:
    struct Subscription {
        std::string name;
        Observer observer;
    };

    std::vector<std::shared_ptr<Subscription>> m_subscriptions;
};

}  // namespace orvell
