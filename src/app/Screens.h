// What the application core needs of the screens, which are built on top of it.
#pragma once

#include <functional>

namespace orvell {

class Scene;

/// Filled by the entry code and handed to GameApp. A function that is left empty is skipped.
struct Screens {
    /// Gives a new, autoreleased scene.
    using Factory = std::function<Scene*()>;

    Factory agreement{};
    Factory consent{};
    Factory logo{};
    Factory menu{};
    Factory play{};

    /// Runs the consent manager's launch check. True when consent is needed or a region check is pending.
    std::function<bool()> checkConsent{};
    /// At exit: the cross-promotion manager, then the more-games manager.
    std::function<void()> releasePromotionManagers{};
    /// At exit, last of all.
    std::function<void()> releaseConsentManager{};
};

/// The table of the running application; empty when there is none.
const Screens& screens();
void setScreens(Screens table);

/// Null when the factory is empty.
Scene* makeScene(const Screens::Factory& factory);

}  // namespace orvell
