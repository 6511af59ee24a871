/*
 * Builds the shop once and then lets it be opened and closed repeatedly. Opening pauses the screen
 * below and adds this layer to it, and entering brings the balance and prices up to date. A tap on
 * a product starts a purchase and a timer that polls for its end. Closing goes through a short
 * timer to the removal of the layer, and onExit() then resumes the screen and tells the opener.
 * Tabs, buttons and price labels are tied together by index: a button's tag is its tab or product
 * number.
 */
#include "frontend/shop/ShopScene.h"

#include "app/AppManager.h"
#include "app/VarList.h"
#include "app/bridge/Bridge.h"
#include "app/store/PaymentPoll.h"
#include "engine/core/Log.h"
#include "engine/text/SystemLabel.h"
#include "frontend/Widgets.h"
#include "toolkit/ui/NodeHelpers.h"
#include "toolkit/ui/Popups.h"
#include "toolkit/ui/TouchSprite.h"

namespace orvell {
namespace {

/// The products before this one are ruby packs, the others item packages.
constexpr int kFirstPackage = 6;
constexpr float kPanelMiddle = 348;
constexpr float kHeaderY = 1140;
constexpr float kFirstPackY = 892;
// Six packs run from 892 down to 892 - 5 * 153 = 127; the two packages stand at 740 and 740 - 465
// = 275.
constexpr float kPackStep = 153;
constexpr float kFirstPackageY = 740;
constexpr float kPackageStep = 465;
constexpr float kCloseSeconds = 0.05f;

// The tag comes back as the int parameter of the click handler, so one handler can serve several
// tabs or products.
TouchSprite* addButton(Node& parent, const std::string& frame, Vec2 position, int tag,
                       ClickCallback callback) {
    TouchSprite* button = TouchSprite::createButton(frame, std::move(callback));
    button->setTag(tag);
    return place(parent, button, position);
}

}  // namespace

// --- Layout

bool ShopScene::init() {
    if (!QvLayer::init()) return false;
    // The screen below passes the back key on, so a listener of the shop's own could handle the
    // same key twice.
    m_pKeyListener->setEnabled(false);
    if (!appManager().m_bItemPriceSet) appManager().requestItemPriceData();

    addChild(createDimmedBackdrop({this, &ShopScene::onClick_BlackBack}));
    Node& panel = *place(*this, pictureFromFrame("shop/shop_bg.webp"), {360, 598});
    addHeader(panel);
    addTab(panel, kRubyTab, "jewelry", 180);
    addTab(panel, kPackageTab, "packge", 520);
    // The product groups are made by addTab(), so both tabs have to exist before anything is put
    // in them.
    addRubyPacks(*m_tabs[kRubyTab].products);
    addPackages(*m_tabs[kPackageTab].products);

    sendScreenname("SHOP");
    // Comes last, as it touches the tabs' buttons and groups and the ruby label.
    setTapIndex(kRubyTab);
    return true;
}

void ShopScene::addHeader(Node& panel) {
    place(panel, pictureFromFrame("shop/shop_bg_txt.webp"), {95, kHeaderY});
    Node* plate = place(panel, pictureFromFrame("common/shop_resources_ruby.webp"), {kPanelMiddle, kHeaderY});
    m_pRubyLabel = place(*plate, numberLabel(0, 21), {250, 26}, kAnchorRight);
    addButton(panel, "common/result_bt_close.webp", {650, kHeaderY}, kNoTag,
              {this, &ShopScene::onClick_Menu});
}

void ShopScene::addTab(Node& panel, int index, const char* name, float x) {
    const auto addLook = [&](const char* look) {
        return addButton(panel, formatText("shop/shop_tab_%s_%s.webp", name, look), {x, 1045}, index,
                         {this, &ShopScene::onClick_Tap});
    };
    // The two looks lie at the same place with the same tag, and setTapIndex() keeps just one of
    // them visible.
    m_tabs[index] = {.selected = addLook("on"), .unselected = addLook("off"), .products = addGroup(panel)};
}

void ShopScene::addRubyPacks(Node& layer) {
    for (int product = 0; product < kFirstPackage; ++product) {
        const std::string frame = formatText("shop/shop_bt_jewelry%d.webp", product + 1);
        const Vec2 position{kPanelMiddle, kFirstPackY - kPackStep * product};
        addPriceLabel(*addButton(layer, frame, position, product, {this, &ShopScene::onClick_gold}),
                      {476, 83});
    }
}

void ShopScene::addPackages(Node& layer) {
    for (int product = kFirstPackage; product < kShopProductCount; ++product) {
        // Product 6 is row 0 and uses the pictures numbered 1.
        const int row = product - kFirstPackage;
        TouchSprite& package =
            *addButton(layer, "shop/shop_bt_pack.webp", {kPanelMiddle, kFirstPackageY - kPackageStep * row},
                       product, {this, &ShopScene::onClick_item});
        const std::string prefix = formatText("shop/shop_bt_pack%d", row + 1);
        place(package, pictureFromFrame(prefix + "_txt.webp"), {330, 403});
        place(package, pictureFromFrame(prefix + "_pricelist.webp"), {330, 296});
        place(package, pictureFromFrame("shop/shop_bt_pack_procelist.webp"), {330, 114});
        addPriceLabel(package, {330, 114});
    }
}

// The label is filed under the button's tag, which must therefore be a product number. It stays
// blank until refreshItemPrice() fills it.
void ShopScene::addPriceLabel(TouchSprite& product, Vec2 position) {
    m_priceLabels[product.tag()] = place(product, SystemLabel::create({}, 30), position);
}

void ShopScene::setTapIndex(int index) {
    for (int tab = 0; tab < std::ssize(m_tabs); ++tab) {
        m_tabs[tab].selected->setVisible(tab == index);
        m_tabs[tab].unselected->setVisible(tab != index);
        m_tabs[tab].products->setVisible(tab == index);
    }
    onChangeData();
}

void ShopScene::onChangeData() {
    showRubyBalance(m_pRubyLabel);
}

// Needs a label for each product, so it can run only after init() has added both groups.
void ShopScene::refreshItemPrice() {
    for (int product = 0; product < kShopProductCount; ++product) {
        m_priceLabels[product]->setText(VarList::getInstance()->getShop_ItemPriceString(product));
    }
}

// --- Buying

bool ShopScene::onClick_BlackBack(Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
    return onSilentTap(phase, inside);
}

bool ShopScene::onClick_Tap(Ref*, Touch*, tagCLICK_EVENT_ID phase, int tab, bool inside) {
    return onTap(phase, inside, [&] { setTapIndex(tab); });
}

bool ShopScene::onClick_gold(Ref*, Touch*, tagCLICK_EVENT_ID phase, int product, bool inside) {
    return onTap(phase, inside, [&] {
        // The poll is running before the purchase starts, so its outcome is looked for however
        // soon it comes.
        schedule(&ShopScene::purchaseBuyTimer, kPaymentPollSeconds);
        startPurchase(product);
        onChangeData();
    });
}

bool ShopScene::onClick_item(Ref* sender, Touch* touch, tagCLICK_EVENT_ID phase, int product, bool inside) {
    return onClick_gold(sender, touch, phase, product, inside);
}

// Repeats until the payment is finished. The balance is shown again after each poll, the last one
// included, so a credit made by the poll appears at once.
void ShopScene::purchaseBuyTimer(float) {
    if (pollPayment() == PaymentPoll::Finished) unschedule(&ShopScene::purchaseBuyTimer);
    onChangeData();
}

void ShopScene::purchaseSuccess(int product) {
    creditProduct(product);
    onChangeData();
}

// --- Opening and closing

void ShopScene::openOver(QvLayer& screen, ShopOpener& opener) {
    // Pausing comes before the shop is added, or the shop would be paused along with the rest of
    // the screen.
    childAllPauseActionScheduler(&screen);
    m_from = &opener;
    screen.addLayer(this, true, 0);
    screen.m_pKeyListener->setEnabled(true);
}

void ShopScene::onEnter() {
    QvLayer::onEnter();
    onChangeData();
    refreshItemPrice();
}

bool ShopScene::onClick_Menu(Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
    return onTap(phase, inside, [this] { closeShortly(); });
}

void ShopScene::onKeyReleased(KeyCode key, Event*) {
    if (key == KeyCode::Back && m_bEntered) closeShortly();
}

// The layer is removed from a timer 0.05 seconds later, not from inside the tap or key handler
// that asked for it.
void ShopScene::closeShortly() {
    schedule(&ShopScene::onKeyBackTimer, kCloseSeconds);
}

void ShopScene::onKeyBackTimer(float) {
    unschedule(&ShopScene::onKeyBackTimer);
    OnClick_Quit_End();
}

void ShopScene::OnClick_Quit_End() {
    // The removal ends in closeShop(), where the opener may let go of its reference. This one
    // keeps the shop alive for the lines that follow.
    const RefPtr<ShopScene> keepAlive = this;
    // Has to be read before the removal, which would clear the answer.
    const bool awaitingPayment = isScheduled(&ShopScene::purchaseBuyTimer);
    if (m_pParentLayer) m_pParentLayer->removeLayer(this);
    // The removal stops every timer, but a purchase that is under way must still be credited.
    if (awaitingPayment) schedule(&ShopScene::purchaseBuyTimer, kPaymentPollSeconds);
}

void ShopScene::changeTouchEnable(float) {
    unschedule(&ShopScene::changeTouchEnable);
    m_pTouchListener->setEnabled(true);
}

void ShopScene::hideObject(Node* node) {
    stopAndHide(*node);
}

void ShopScene::onExit() {
    QvLayer::onExit();
    // The screen is resumed before the opener hears of the closing, so closeShop() can already
    // start things on it.
    childAllResumeActionScheduler(m_pParentLayer);
    // The pointer is cleared before the call. If closeShop() opens the shop again, the new opener
    // is not wiped out afterwards, and one opening is reported once.
    if (m_from) std::exchange(m_from, nullptr)->closeShop();
}

}  // namespace orvell
