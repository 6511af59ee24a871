// The online lobby: searching, the exchange of records, and the computer standing in when nobody comes.
//
// On each side: "startmatch"; "createroom" starts the wait; "setopp" names the opponent, and our record goes
// out until it is acknowledged. The game starts once we hold their record and they hold ours.
#include "app/AppManager.h"
#include "app/LoadingLayer.h"
#include "app/bridge/Bridge.h"
#include "app/bridge/GameService.h"
#include "engine/core/Json.h"
#include "frontend/Navigation.h"
#include "frontend/lobby/MatchPopup.h"
#include "frontend/lobby/Matchmaking.h"
#include "frontend/menu/MenuScene.h"
#include "gameplay/GameSettings.h"
#include "toolkit/ui/Popups.h"
#include "toolkit/util/Random.h"
#include "toolkit/util/Text.h"

namespace orvell {
namespace {

/// In an empty room, before the computer takes the opponent's place.
constexpr float kOpponentWaitSeconds = 15;
/// Both players are shown for this long before the game starts.
constexpr float kIntroductionSeconds = 1.5f;
constexpr float kResendSeconds = 0.5f;
constexpr float kFlagRollSeconds = 0.1f;

/// Once the computer has stood in, news of the room that we left for it no longer matters.
bool roomWasAbandoned() {
    return GameSettings::m_bMultiAiPlayer;
}

std::optional<Json::Value> parseForMenu(const std::string& text) {
    return appManager().m_bMenuScene ? json::parseObject(text) : std::nullopt;
}

void warn(QvLayer& menu, const std::string& message, const PopupLook& look = {}) {
    showNotice(&menu, message, nullptr, look);
    appManager().playSoundEffect("POP_WARN");
}

}  // namespace

// --- Searching

void MenuScene::startMatching() {
    showMultiUi();
    lockInputBriefly();
    sendGameCommand("startmatch");
}

void MenuScene::showMultiUi() {
    hideOptionEnd();
    hideGplusEnd();
    showPop(HeldPopup::Matching);

    forgetMatch();
    GameSettings::m_bMultiAiPlayer = false;
    appManager().m_oppInfo->m_name.clear();
    appManager().m_oppInfo->m_country.clear();
    changeMultiUi(true);
}

void MenuScene::createMultiUi() {
    m_pMultiLayer =
        MatchPopup::create(tapCallback(Needs::Nothing, &MenuScene::onClick_MultiPopClose, Sound::None));
    m_pPopLayer->addChild(m_pMultiLayer);
    schedule(&MenuScene::onTimer, kFlagRollSeconds);
}

void MenuScene::changeMultiUi(bool searching) {
    // An invitation leads into a room without the popup ever having been built.
    if (!m_pMultiLayer) return;
    m_pMultiLayer->setSearching(searching);
    m_pMultiLayer->showPlayers();
}

void MenuScene::onTimer(float seconds) {
    m_pMultiLayer->rollFlags(seconds);
}

void MenuScene::onSetData(const std::string& text) {
    const std::optional<Json::Value> event = parseForMenu(text);
    if (!event) return;
    const std::string name = json::getText(*event, "setdatacom");
    const auto is = [&](const char* candidate) { return qvutils::iequals(name, candidate); };

    if (is("createroom")) {
        scheduleOnce(&MenuScene::doMultiAi, kOpponentWaitSeconds);
    } else if (is("oppin")) {
        unschedule(&MenuScene::doMultiAi);
    } else if (is("setopp")) {
        onOpponentKnown(json::getText(*event, "name"));
    } else if (is("disconroom")) {
        onRoomLost(appManager().getstringDataStr("roomdisconnected"));
    } else if (is("oppout")) {
        onRoomLost(appManager().getstringDataStr("oppout"));
    } else if (is("myoutend") && !roomWasAbandoned()) {
        hideMultiUi();
    }
}

// --- The exchange of records

void MenuScene::onOpponentKnown(const std::string& name) {
    unschedule(&MenuScene::doMultiAi);
    appManager().m_oppInfo->m_name = name;
    appManager().sendMyWinLose();
    schedule(&MenuScene::checkinitGameAckMessage, kResendSeconds);
    changeMultiUi(false);
}

void MenuScene::checkinitGameAckMessage(float) {
    appManager().sendMyWinLose();
}

void MenuScene::onMessage(const std::string& text) {
    const std::optional<Json::Value> message = parseForMenu(text);
    if (!message) return;
    const std::string name = json::getText(*message, "cmd");
    if (qvutils::iequals(name, "sendsavedata")) {
        onOpponentRecord(*message);
    } else if (qvutils::iequals(name, "sendsavedata_a")) {
        onRecordAcknowledged();
    }
}

void MenuScene::onOpponentRecord(const Json::Value& record) {
    AppManager& app = appManager();
    const int version = json::getInt(record, "ver");
    if (version > AppManager::kRecordVersion) {
        onClick_MultiPopClose();
        warn(*this, app.getstringDataStr("gameprotocolversionerror"));
    }
    if (version != AppManager::kRecordVersion) return;

    PlayerDataInfo& opponent = *app.m_oppInfo;
    opponent.m_win = json::getInt(record, "win");
    opponent.m_lose = json::getInt(record, "lose");
    opponent.m_country = json::getText(record, "country");
    *app.m_pMultiLeader = leadsMatch(*app.m_myInfo, opponent);
    m_pTouchListener->setEnabled(false);
    changeMultiUi(false);

    m_bOppDataRecv = true;
    if (!m_bGameStarted) app.sendGetOppDataAck();
    startWhenRecordsExchanged();
}

void MenuScene::onRecordAcknowledged() {
    m_bMyDataAcked = true;
    unschedule(&MenuScene::checkinitGameAckMessage);
    startWhenRecordsExchanged();
}

void MenuScene::startWhenRecordsExchanged() {
    if (m_bGameStarted || !m_bOppDataRecv || !m_bMyDataAcked) return;
    m_bGameStarted = true;
    scheduleOnce(&MenuScene::goMultiGame, kIntroductionSeconds);
}

void MenuScene::goMultiGame(float) {
    sendAnalytics("MultiplayEnter", analyticsParams("Multiplay", "p2p"));
    loadOnlineVersus(*this);
    sendGameCommand("gamestart");
}

// --- The computer as the opponent

void MenuScene::doMultiAi(float) {
    GameSettings::m_bMultiAiPlayer = true;
    // Records that were already on their way must not start a second game.
    forgetMatch();
    m_bGameStarted = true;
    leaveMatch();
    inventOpponent(*appManager().m_oppInfo);
    changeMultiUi(false);
    scheduleOnce(&MenuScene::goMultiGameAi, kIntroductionSeconds);
}

void MenuScene::goMultiGameAi(float) {
    AppManager& app = appManager();
    *app.m_pMultiLeader = true;
    const std::uint32_t draw = qvutils::rand();
    const auto maps = static_cast<std::uint32_t>(app.m_multiStageCnt);
    loadComputerVersus(*this, static_cast<int>(maps > 0 ? draw % maps : draw));
    sendAnalytics("MultiplayEnter", analyticsParams("Multiplay", "ai"));
}

// --- Leaving

void MenuScene::leaveMatch() {
    sendGameCommand("leavematch");
}

void MenuScene::onClick_MultiPopClose() {
    leaveMatch();
    hideMultiUi();
}

bool MenuScene::isLoadingOnlineGame() const {
    return m_bGameStarted && !roomWasAbandoned() && appManager().m_loadingLayer->m_nTarget == LOADING_PLAY;
}

void MenuScene::hideMultiUi() {
    // The play screen would wait for an opponent who is gone, so the load is turned back.
    if (isLoadingOnlineGame()) loadMenu(*this);
    hidePop();
    enableInput();
    forgetMatch();
}

void MenuScene::forgetMatch() {
    for (const auto timer : {&MenuScene::doMultiAi, &MenuScene::goMultiGameAi, &MenuScene::goMultiGame,
                             &MenuScene::checkinitGameAckMessage}) {
        unschedule(timer);
    }
    m_bOppDataRecv = false;
    m_bMyDataAcked = false;
    m_bGameStarted = false;
}

void MenuScene::onRoomLost(const std::string& message) {
    if (roomWasAbandoned()) return;
    const bool menuIsReplaced = isLoadingOnlineGame();
    hideMultiUi();
    if (menuIsReplaced) {
        toast(withLineBreaks(message));
    } else {
        warn(*this, message, {.centerY = 350});
    }
}

void MenuScene::onError(const std::string& text) {
    enableInput();
    leaveMatch();
    onRoomLost("|[" + text + "]");
}

}  // namespace orvell
