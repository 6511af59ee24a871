/*
 * Unhooks a listener from the manager as it dies, so that no dangling pointer is called later.
 */
#include "app/Listeners.h"

#include "app/AppManager.h"

namespace orvell {

QvPlayGameListener::~QvPlayGameListener() {
    if (AppManager* manager = AppManager::existing()) manager->removeQvPlayGameListener(this);
}

RewardListener::~RewardListener() {
    AppManager* manager = AppManager::existing();
    // A newer listener may hold the slot by now, and it must stay.
    if (manager && manager->m_rewardListener == this) manager->m_rewardListener = nullptr;
}

}  // namespace orvell
