/*
 * Lays out the matching popup and animates its search display. The constructor places the player's
 * own flag and name on the left and the opponent's on the right, then stacks random flags in a
 * clipped window exactly over the opponent's flag. A caller switches that window with
 * setSearching, moves it by calling rollFlags at intervals, and calls showPlayers after the player
 * records change, since nothing here watches them.
 */
#include "frontend/lobby/MatchPopup.h"

#include <string_view>

#include "app/AppManager.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/render/TextureCache.h"
#include "engine/text/SystemLabel.h"
#include "frontend/CountryFlag.h"
#include "frontend/Widgets.h"
#include "toolkit/ui/TouchSprite.h"
#include "toolkit/util/Random.h"

namespace orvell {
namespace {

/// The officially assigned ISO 3166-1 codes, each followed by a space.
constexpr std::string_view kCountryCodes =
    "ad ae af ag ai al am ao aq ar as at au aw ax az ba bb bd be bf bg bh bi bj bl bm bn bo bq br bs "
    "bt bv bw by bz ca cc cd cf cg ch ci ck cl cm cn co cr cu cv cw cx cy cz de dj dk dm do dz ec ee "
    "eg eh er es et fi fj fk fm fo fr ga gb gd ge gf gg gh gi gl gm gn gp gq gr gs gt gu gw gy hk hm "
    "hn hr ht hu id ie il im in io iq ir is it je jm jo jp ke kg kh ki km kn kp kr kw ky kz la lb lc "
    "li lk lr ls lt lu lv ly ma mc md me mf mg mh mk ml mm mn mo mp mq mr ms mt mu mv mw mx my mz na "
    "nc ne nf ng ni nl no np nr nu nz om pa pe pf pg ph pk pl pm pn pr ps pt pw py qa re ro rs ru rw "
    "sa sb sc sd se sg sh si sj sk sl sm sn so sr ss st sv sx sy sz tc td tf tg th tj tk tl tm tn to "
    "tr tt tv tw tz ua ug um us uy uz va vc ve vg vi vn vu wf ws ye yt za zm zw ";
// Two letters and a space make one entry, so entry n starts at character 3n: entry 1, "ae", starts
// at 3. The space after the last code keeps the size a multiple of three.
constexpr std::size_t kCodeStride = 3;
constexpr std::size_t kCountryCount = kCountryCodes.size() / kCodeStride;
static_assert(kCountryCount == 249);

constexpr float kRowY = 98;
constexpr Vec2 kOpponentFlagPosition{470, kRowY};
constexpr Size kNameBox{180, 44};
constexpr int kNameBytes = 12;

constexpr std::size_t kStripFlags = 20;
/// Countries without a picture are drawn again, but not for ever.
constexpr int kMaxFlagDraws = 200;
constexpr float kFlagsPerSecond = 4;

// The operators run left to right, picking an entry before scaling it to a character offset: a
// draw of 250 gives 250 % 249 = 1, then 1 * 3 = 3, which is "ae".
std::string randomCountry() {
    return std::string(kCountryCodes.substr(qvutils::rand() % kCountryCount * kCodeStride, 2));
}

SystemLabel* addName(Node& panel, const std::string& name, float x) {
    SystemLabel* label = SystemLabel::create(name, 28, kNameBox, TextAlign::Center, VerticalAlign::Center);
    label->setColor(kBlack);
    return place(panel, label, {x, kRowY});
}

void showFlag(Sprite& flag, const PlayerDataInfo& player) {
    // When no texture loads, the sprite keeps the picture it had, which may be the previous flag.
    if (Texture* picture = textureCache().load(flagPictureFor(player.m_country))) flag.setTexture(picture);
}

}  // namespace

MatchPopup::MatchPopup(ClickCallback onClose) {
    Node& panel = *place(*this, pictureFromFrame("common/muiti_matching_popup.webp"), {360, 536});
    TouchSprite* close = TouchSprite::createButton("common/multi_close_bt.webp", std::move(onClose));
    close->setDisabledImageAutoCreate();
    place(*this, close, {360, 356});

    m_pMyFlag = place(panel, pictureFromFile(kBlankFlag), {240, kRowY});
    addName(panel, appManager().getstringDataStr("playerme"), 113);
    place(panel, pictureFromFrame("common/muiti_matching_vs.webp"), {360, kRowY});
    m_pOppFlag = place(panel, pictureFromFile(kBlankFlag), kOpponentFlagPosition);
    m_pOppNameLabel = addName(panel, {}, 620);
    addFlagStrip(panel);
    showPlayers();
}

void MatchPopup::addFlagStrip(Node& panel) {
    Node* stencil = Node::create();
    place(*stencil, pictureFromFile(kBlankFlag), kOpponentFlagPosition);
    ClippingNode* window = ClippingNode::create(stencil);
    window->setAlphaThreshold(0.5f);
    // Added to the panel after the opponent's flag, so the window is drawn over it.
    panel.addChild(window);
    m_pFlagClip = window;

    m_pFlagStrip = place(*window, pictureFromFile(kBlankFlag), kOpponentFlagPosition);
    const Size flag = m_pFlagStrip->contentSize();
    for (int draw = 0; draw < kMaxFlagDraws && m_pFlagStrip->children().size() < kStripFlags; ++draw) {
        const std::string picture = flagPictureFor(randomCountry());
        if (picture == kBlankFlag) continue;
        // The strip is itself a blank flag, so the first real one starts one flag height up. With
        // a height of 40 the first two have their bottom edges at 40 and 80.
        const float y = flag.height * static_cast<float>(m_pFlagStrip->children().size() + 1);
        place(*m_pFlagStrip, Sprite::create(picture), {flag.width / 2, y}, kAnchorBottom);
    }
}

void MatchPopup::showPlayers() {
    const AppManager& app = appManager();
    showFlag(*m_pMyFlag, *app.m_myInfo);
    showFlag(*m_pOppFlag, *app.m_oppInfo);
    m_pOppNameLabel->setText(app.m_oppInfo->getShortName(kNameBytes));
}

void MatchPopup::setSearching(bool searching) {
    m_pFlagClip->setVisible(searching);
}

void MatchPopup::rollFlags(float seconds) {
    const float flagHeight = m_pFlagStrip->contentSize().height;
    const float lap = flagHeight * static_cast<float>(m_pFlagStrip->children().size());
    // No flag had a picture, so there is nothing to roll, and fmod by zero would give NaN.
    if (lap <= 0) return;
    // The distance rolled so far is read back from the strip's position. At a height of 40, a step
    // of 0.1 seconds adds 4 * 40 * 0.1 = 16; with 20 flags the lap is 800, so 790 becomes 806 and
    // wraps to 6.
    const float rolled = kRowY - m_pFlagStrip->position().y + kFlagsPerSecond * flagHeight * seconds;
    m_pFlagStrip->setPositionY(kRowY - std::fmod(rolled, lap));
}

}  // namespace orvell
