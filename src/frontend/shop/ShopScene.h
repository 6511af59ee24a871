// The ruby shop: a modal layer with six ruby packs and two item packages, over the menu or over a play.
#pragma once

#include <vector>

#include "toolkit/QvLayer.h"

namespace orvell {

class BitmapLabel;
class PaymentPoll;
class SystemLabel;
class TouchSprite;

/// The screen that opened the shop.
class ShopOpener {
public:
    /// The shop has left, and everything it paused is running again.
    virtual void closeShop() = 0;

protected:
    ~ShopOpener() = default;
};

/// A screen makes one shop, keeps it in a RefPtr and opens it as often as it likes.
class ShopScene : public QvLayer {
public:
    static ShopScene* create() { return makeInitialized<ShopScene>(); }
    static Scene* scene();

    ShopScene();
    ~ShopScene() override;
    bool init() override;

    /// Pauses everything under `screen` and covers it. The screen's key listener stays on: while the shop is
    /// entered the screen hands the back key to onKeyReleased().
    void openOver(QvLayer& screen, ShopOpener& opener);

    void onEnter() override;
    void onExit() override;
    /// The back key closes the shop.
    void onKeyReleased(KeyCode key, Event* event) override;
};

}  // namespace orvell
