/*
 * Shows two scrolling panels of terms, each with a tick box, and leaves once both are ticked. The
 * texts come from a property list and their frames from a sheet, both held by the scene. A tap
 * reaches toggle(), which starts a short wait when both marks are visible; agreeEndTime() then
 * records the acceptance and picks the next screen from GdprManager's flags, so the consent check
 * has to be started before that.
 */
#include "frontend/launch/AgreeScene.h"

#include "app/AppManager.h"
#include "app/bridge/Bridge.h"
#include "engine/core/Log.h"
#include "engine/nodes/NineSliceSprite.h"
#include "engine/nodes/ScrollView.h"
#include "engine/scene/Director.h"
#include "engine/text/SystemLabel.h"
#include "frontend/Navigation.h"
#include "frontend/consent/GdprManager.h"
#include "frontend/launch/GdprScene.h"
#include "frontend/launch/Logo.h"
#include "toolkit/ui/TouchSprite.h"

namespace orvell {
namespace {

constexpr Size kPanelSize{720, 480};
constexpr float kPanelBorder = 21;
// The panel less its border on both sides: 720 - 2 * 21 = 678 wide and 480 - 2 * 21 = 438 high.
constexpr Size kTextWindow{kPanelSize.width - 2 * kPanelBorder, kPanelSize.height - 2 * kPanelBorder};
constexpr float kFontSize = 28;
/// From the second tick to the next screen.
constexpr float kLeaveSeconds = 0.5f;

ScrollView* createTextWindow(Node* texts, float textHeight) {
    ScrollView* window = ScrollView::create();
    window->setContentSize(kTextWindow);
    window->setInnerContainerSize({kTextWindow.width, textHeight});
    window->setBounceEnabled(true);
    window->setScrollBar({.width = 4, .margin = 2});
    window->addChild(texts);
    // Opens at the top of the text. As y counts upwards, a text 2000 high is moved to 438 - 2000 =
    // -1562, which brings its upper edge level with the window's.
    window->setInnerContainerPosition({0, kTextWindow.height - textHeight});
    return window;
}

}  // namespace

bool AgreeScene::init() {
    if (!QvLayer::init()) return false;
    Node* service = addPanel(kScreenCenter.y + 400, &AgreeScene::addService);
    m_pServiceMark = addCheckBox(*service, {this, &AgreeScene::onClick_Agree});
    Node* personal = addPanel(400, &AgreeScene::addPersonal);
    m_pPersonalMark = addCheckBox(*personal, {this, &AgreeScene::onClick_Agree2});
    sendScreenname("AGREE");
    return true;
}

Node* AgreeScene::addPanel(float centerY, float (AgreeScene::*addTexts)(Node&) const) {
    Node* panel =
        NineSliceSprite::createWithSpriteFrameName("agree/popup.webp", {kPanelBorder, kPanelBorder, 6, 6});
    // Without the frame a plain node takes its place, so the text and the box still have a parent.
    if (!panel) panel = Node::create();
    panel->setContentSize(kPanelSize);

    Node* texts = Node::create();
    // Has to run before the window is made, as the height of the stacked texts is the window's
    // scrolling height.
    const float textHeight = (this->*addTexts)(*texts);
    place(*panel, createTextWindow(texts, textHeight), {kPanelBorder, kPanelBorder}, kAnchorBottomLeft);
    return place(*this, panel, {kScreenCenter.x, centerY});
}

float AgreeScene::addService(Node& layer) const {
    return addParagraphs(layer, 0, 93);
}

float AgreeScene::addPersonal(Node& layer) const {
    return addParagraphs(layer, 100, 141);
}

float AgreeScene::addParagraphs(Node& layer, int first, int last) const {
    float height = 0;
    // Counts down because the stack grows from the bottom: the last paragraph stands at 0, and if
    // it is 60 high the one before it stands at 60.
    for (int number = last; number >= first; --number) {
        const std::string& text = m_agreeTexts[formatText("agree_cotent_%d", number)].text();
        SystemLabel* paragraph = SystemLabel::create(text, kFontSize, {kTextWindow.width, 0});
        paragraph->setColor(kBlack);
        place(layer, paragraph, {kTextWindow.width / 2, height}, kAnchorBottom);
        height += paragraph->contentSize().height;
    }
    return height;
}

Node* AgreeScene::addCheckBox(Node& panel, ClickCallback callback) {
    const char* frame = "agree/notice_check_00.webp";
    Sprite* pressed = pictureFromFrame(frame);
    pressed->setColor({207, 202, 95});
    pressed->setOpacity(200);
    pressed->setScale(1.01f);

    TouchSprite* box = TouchSprite::createWithSpriteFrameName(frame, {}, {}, std::move(callback));
    box->setSelectedImage(pressed);
    box->setScale(1.5f);
    // Below the panel. With panel centres at 1040 and 400, the lower edges are at 800 and 160, and
    // the boxes at 720 and 80.
    place(panel, box, {kPanelSize.width / 2, -80});

    Node* mark = place(*box, pictureFromFrame("agree/notice_check_01.webp"), {49, 34});
    // The mark's visibility is the only record of the tick, so hiding it here is what makes the
    // box start unticked.
    mark->setVisible(false);
    return mark;
}

bool AgreeScene::onClick_Agree(Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
    return onTap(phase, inside, [this] { toggle(*m_pServiceMark); });
}

bool AgreeScene::onClick_Agree2(Ref*, Touch*, tagCLICK_EVENT_ID phase, int, bool inside) {
    return onTap(phase, inside, [this] { toggle(*m_pPersonalMark); });
}

void AgreeScene::toggle(Node& mark) {
    mark.setVisible(!mark.isVisible());
    if (m_pServiceMark->isVisible() && m_pPersonalMark->isVisible()) {
        schedule(&AgreeScene::agreeEndTime, kLeaveSeconds);
    }
}

void AgreeScene::agreeEndTime(float) {
    m_pTouchListener->setEnabled(false);
    // schedule() repeats, so without this the scene change would be started again every half
    // second.
    unschedule(&AgreeScene::agreeEndTime);
    // Accepts the terms only. Consent to the use of personal data is kept apart by GdprManager and
    // asked for on the next screen where it applies.
    appManager().setAgree(true);
    Scene* next = GdprManager::getInstance()->needsConsentScreen() ? GdprScene::scene() : Logo::scene();
    director().fadeToScene(next, kScreenFadeSeconds);
}

void AgreeScene::onKeyReleased(KeyCode key, Event*) {
    if (key == KeyCode::Back && m_bEntered) director().end();
}

}  // namespace orvell
