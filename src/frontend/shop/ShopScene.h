// The ruby shop: a modal layer with six ruby packs and two item packages, over the menu or over a play.
#pragma once

#include <array>

#include "app/store/Products.h"
#include "toolkit/ui/QvLayer.h"

namespace orvell {

class BitmapLabel;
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
    static constexpr int kRubyTab = 0;
    static constexpr int kPackageTab = 1;

    static ShopScene* create() { return makeInitialized<ShopScene>(); }
    static Scene* scene() { return Scene::holding(create()); }

    using QvLayer::init;
    /// Also asks the store for its prices, if they have not arrived.
    bool init() override;

    /// Pauses everything under `screen` and covers it. The screen's key listener stays on: while the shop is
    /// entered the screen hands the back key to onKeyReleased().
    void openOver(QvLayer& screen, ShopOpener& opener);

    /// Any other index shows no tab.
    void setTapIndex(int index);
    /// For a player who has run short: the tab of ruby packs.
    void noGoldEnd() { setTapIndex(kRubyTab); }
    /// Shows the ruby balance.
    void onChangeData();
    void refreshItemPrice();
    /// Credits a product without a payment.
    void purchaseSuccess(int product);

    /// Closes the shop at once.
    void OnClick_Quit_End();
    /// A timer that turns input on again, and then stops.
    void changeTouchEnable(float seconds);
    void hideObject(Node* node);

    void onEnter() override;
    void onExit() override;
    /// The back key closes the shop.
    void onKeyReleased(KeyCode key, Event* event) override;

private:
    struct Tab {
        TouchSprite* selected = nullptr;
        TouchSprite* unselected = nullptr;
        Node* products = nullptr;
    };

    void addHeader(Node& panel);
    void addTab(Node& panel, int index, const char* name, float x);
    void addRubyPacks(Node& layer);
    void addPackages(Node& layer);
    void addPriceLabel(TouchSprite& product, Vec2 position);

    bool onClick_BlackBack(Ref* sender, Touch* touch, tagCLICK_EVENT_ID phase, int tag, bool inside);
    bool onClick_Tap(Ref* sender, Touch* touch, tagCLICK_EVENT_ID phase, int tab, bool inside);
    bool onClick_gold(Ref* sender, Touch* touch, tagCLICK_EVENT_ID phase, int product, bool inside);
    /// Packages are bought as ruby packs are.
    bool onClick_item(Ref* sender, Touch* touch, tagCLICK_EVENT_ID phase, int product, bool inside);
    bool onClick_Menu(Ref* sender, Touch* touch, tagCLICK_EVENT_ID phase, int tag, bool inside);

    void purchaseBuyTimer(float seconds);
    void closeShortly();
    void onKeyBackTimer(float seconds);

    /// Set while the shop is open, when it is also the shop's parent.
    ShopOpener* m_from = nullptr;
    BitmapLabel* m_pRubyLabel = nullptr;
    std::array<Tab, 2> m_tabs;
    std::array<SystemLabel*, kShopProductCount> m_priceLabels{};
};

}  // namespace orvell
