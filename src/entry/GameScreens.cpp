/*
 * Fills the table of functions through which the game's screens and managers are reached. It
 * stores pointers only: no scene is made and no manager is touched until a caller uses an entry.
 */
#include "entry/GameScreens.h"

#include "frontend/consent/GdprManager.h"
#include "frontend/launch/AgreeScene.h"
#include "frontend/launch/GdprScene.h"
#include "frontend/launch/Logo.h"
#include "frontend/menu/MenuScene.h"
#include "frontend/promotion/CrossManager.h"
#include "frontend/promotion/MoreManager.h"
#include "play/PlayScene.h"

namespace orvell {
namespace {

bool checkConsent() {
    GdprManager* consent = GdprManager::getInstance();
    // Runs before the question below, so that the answer follows the check.
    consent->checkGdprOn();
    return consent->needsConsentScreen();
}

void releasePromotionManagers() {
    CrossManager::purgeCrossManager();
    MoreManager::closeInstance();
}

}  // namespace

// The entries must stay in the order in which Screens declares them, or this does not compile.
Screens gameScreens() {
    return {
        .agreement = &AgreeScene::scene,
        .consent = &GdprScene::scene,
        .logo = &Logo::scene,
        .menu = &MenuScene::scene,
        .play = &PlayScene::scene,
        .checkConsent = &checkConsent,
        .releasePromotionManagers = &releasePromotionManagers,
        .releaseConsentManager = &GdprManager::purgeGdprManager,
    };
}

}  // namespace orvell
