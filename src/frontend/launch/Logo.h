// The maker's logo, shown for a few seconds before the menu.
#pragma once

#include "frontend/Widgets.h"
#include "toolkit/ui/QvLayer.h"

namespace orvell {

/// The very first launch goes from here straight into stage 1; later ones now and then to the more-games
/// page.
class Logo : public QvLayer {
public:
    static Scene* scene() { return Scene::holding(makeInitialized<Logo>()); }

    using QvLayer::init;
    bool init() override;

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

private:
    void timer(float seconds);
    void goToNextScreen();

    ScopedSheet m_sheet{"logo.plist"};
    float m_fTime = 0;
    bool m_bDone = false;
};

}  // namespace orvell
