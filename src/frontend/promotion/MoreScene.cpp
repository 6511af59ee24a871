/*
 * Lays out the more-games page and handles its buttons. init() copies twelve games and the picture
 * paths from MoreManager, picks a grid for the screen layout, then adds the background, the icons
 * and the buttons. Tapping an icon opens that game's store page, while the close button, the start
 * button and the Back key all go through leave() to the menu. The key listener's enabled state is
 * shared by the buttons as a lock.
 */
#include "frontend/promotion/MoreScene.h"

#include <algorithm>

#include "app/AppManager.h"
#include "app/VarList.h"
#include "app/bridge/Bridge.h"
#include "engine/nodes/MenuItem.h"
#include "frontend/Locale.h"
#include "frontend/Navigation.h"
#include "frontend/Widgets.h"
#include "frontend/promotion/CrossManager.h"

namespace orvell {

/// Distances are fractions of the screen.
struct MoreScene::Grid {
    int columns;
    /// The lower-left corner of the first icon; the buttons keep the same side margin.
    Vec2 origin;
    // The distance between the corners of neighbouring icons. Rows are counted upward from the
    // bottom.
    Vec2 step;
    float buttonsY;
};

namespace {

constexpr std::uint8_t kInstalledOpacity = 75;

Vec2 pointOf(Size size, Vec2 fraction) {
    return {size.width * fraction.x, size.height * fraction.y};
}

}  // namespace

bool MoreScene::init() {
    static constexpr Grid kRowGrid{6, {0.03f, 0.25f}, {0.159f, 0.285f}, 0.027f};
    static constexpr Grid kColumnGrid{3, {0.047f, 0.164f}, {0.328f, 0.179f}, 0.02f};

    if (!QvLayer::init()) return false;
    const MoreManager& manager = *MoreManager::getInstance();
    // The page works on its own copies, so the indexes kept as icon tags stay valid however the
    // manager changes later.
    manager.getIconlist(m_icons, m_pictures);

    const Grid& grid = manager.m_screen == QUOR_SCREEN::Row ? kRowGrid : kColumnGrid;
    // The background goes first because it sets m_pictureScale, which the icons and buttons use.
    addBackground();
    addIcons(grid);
    addButtons(grid);
    sendScreenname("MORE");
    return true;
}

void MoreScene::addBackground() {
    Sprite* background = place(*this, Sprite::create(m_pictures.bg), kScreenCenter);
    if (!background) return;
    const Size size = background->contentSize();
    background->setScale(kScreenSize.width / size.width, kScreenSize.height / size.height);
    // One scale for both directions keeps the other pictures undistorted; the smaller one keeps
    // them from outgrowing the tighter side.
    m_pictureScale = std::min(background->scaleX(), background->scaleY());
    // The title inherits the background's scale, so that is divided out. With a background at 1.2
    // by 1.5, the title gets 1 by 0.8 and ends up at 1.2 both ways. There is no title when the
    // language has no captions.
    if (Node* title = addCaption(*background, "more/title_1.webp", kAnchorTop)) {
        // The background is stretched to the screen, but the lettering keeps its shape.
        title->setScale(m_pictureScale / background->scaleX(), m_pictureScale / background->scaleY());
    }
}

void MoreScene::addIcons(const Grid& grid) {
    for (int index = 0; index < std::ssize(m_icons); ++index) {
        const int row = index / grid.columns;
        const int column = index % grid.columns;
        // On the three-column grid, index 11 is row 3, column 2, so its corner is at 0.047 + 2 *
        // 0.328 = 0.703 across and 0.164 + 3 * 0.179 = 0.701 up.
        const Vec2 corner = grid.origin + Vec2{grid.step.x * column, grid.step.y * row};
        Sprite* frame = pictureFromFile(m_pictures.iconback);
        frame->setScale(m_pictureScale);
        place(*this, frame, pointOf(kScreenSize, corner), kAnchorBottomLeft);
        addIcon(*frame, index);
    }
}

void MoreScene::addIcon(Node& frame, int index) {
    MenuItem* icon = createItem(m_icons[index].image, &MoreScene::menuItemsCallback);
    // The tag is the index into m_icons, from which menuItemsCallback() finds the package to open.
    icon->setTag(index);
    // The icon is a child of the frame and inherits its scale, so it gets none of its own.
    place(frame, icon, pointOf(frame.contentSize(), kAnchorTop), kAnchorTop);
    addCaption(*icon, "more/ad_install_0_1.webp");

    const bool installed = m_icons[index].state == 1;
    if (!installed) return;
    icon->normalImage()->setOpacity(kInstalledOpacity);
    place(*icon, pictureFromFile(m_pictures.gotit), pointOf(icon->contentSize(), kAnchorBottom),
          kAnchorBottom);
    addCaption(*icon, "more/ad_install_1_1.webp");
    addCaption(*icon, "more/gotit_1.webp", kAnchorBottom);
}

void MoreScene::addButtons(const Grid& grid) {
    const Vec2 margin = pointOf(kScreenSize, {grid.origin.x, grid.buttonsY});

    MenuItem* close = createItem(m_pictures.x, &MoreScene::menuStartCallback);
    close->setScale(m_pictureScale);
    place(*this, close, pointOf(kScreenSize, kAnchorTopRight), kAnchorTopRight);

    MenuItem* more = createItem(m_pictures.more, &MoreScene::menuMoreCallback);
    more->setScale(m_pictureScale);
    place(*this, more, margin, kAnchorBottomLeft);
    addCaption(*more, "more/more_1.webp");

    MenuItem* start = createItem(m_pictures.start, &MoreScene::menuStartCallback);
    start->setScale(m_pictureScale);
    // This button is placed by its centre, so half its scaled size is added to keep its edges on
    // the same margins as the button on the left.
    const Vec2 half = (start->contentSize() * m_pictureScale).center();
    place(*this, start, {kScreenSize.width - margin.x - half.x, margin.y + half.y});
    addCaption(*start, "more/start_1.webp");
    pulse(*start, 1.03f);
}

MenuItem* MoreScene::createItem(const std::string& picture, void (MoreScene::*action)(Ref*)) {
    Sprite* pressed = pictureFromFile(picture);
    pressed->setColor(kPressedTint);
    const auto onActivated = [this, action](Ref* item) {
        // Taps are ignored once leave() has switched the listener off.
        if (!m_pKeyListener->isEnabled()) return;
        (this->*action)(item);
        appManager().playSoundEffect("BTN_CLICK");
    };
    return MenuItem::create(pictureFromFile(picture), pressed, {this, onActivated});
}

Node* MoreScene::addCaption(Node& picture, const char* file, Vec2 anchor) const {
    const std::string language = VarList::getInstance()->getSVR_VAR_Language();
    // Captions are added only for Korean and Japanese; for other languages the result is null,
    // which callers that use it must check.
    if (!sameTwoLetterCode(language, "ko") && !sameTwoLetterCode(language, "ja")) return nullptr;
    return place(picture, pictureFromFile(file), pointOf(picture.contentSize(), anchor), anchor);
}

void MoreScene::onEnter() {
    QvLayer::onEnter();
    hideAd();
    hideMidAd();
}

void MoreScene::menuItemsCallback(Ref* item) {
    cross_goMarketApp(kMarketPageKind, m_icons[static_cast<Node*>(item)->tag()].package);
}

void MoreScene::menuMoreCallback(Ref*) {
    goGoogleQuorvel();
}

void MoreScene::menuStartCallback(Ref*) {
    leave();
}

void MoreScene::onKeyReleased(KeyCode key, Event*) {
    if (key == KeyCode::Back && m_bEntered) leave();
}

void MoreScene::leave() {
    // The key listener doubles as the page's input lock.
    m_pKeyListener->setEnabled(false);
    // The lock is set before this call, so a second tap or key press cannot load the menu twice.
    loadMenu(*this);
}

}  // namespace orvell
