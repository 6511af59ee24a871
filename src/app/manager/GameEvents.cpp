// AppManager: the queue of game-service events, their dispatch, and what the manager itself does with them.
#include <algorithm>
#include <deque>
#include <mutex>

#include "app/AppManager.h"
#include "app/LoadingLayer.h"
#include "app/VarList.h"
#include "app/bridge/Bridge.h"
#include "app/bridge/GameService.h"
#include "engine/core/Json.h"
#include "toolkit/thread/UMutex.h"
#include "toolkit/util/Text.h"

namespace orvell {
namespace {

using qvutils::iequals;

// Filled by the host's threads and emptied by gameMessageTimer. Every access to the texts and to
// the accepting flag holds the lock.
struct MessageQueue {
    UMutex lock;
    /// Oldest first.
    std::deque<std::string> texts;
    bool accepting = true;
};

/// Never destroyed: the host's threads may deliver an event while the process exits.
MessageQueue& messageQueue() {
    // A local static is initialised once even when several threads make the first call together.
    static MessageQueue& queue = *new MessageQueue;
    return queue;
}

/// Also drops the later copies of that text.
std::optional<std::string> takeOldestMessage() {
    MessageQueue& queue = messageQueue();
    const std::lock_guard guard(queue.lock);
    if (queue.texts.empty()) return std::nullopt;
    // Copied out first, because the erase below removes the element that front() refers to. With
    // A, B, A waiting, this returns A and leaves only B.
    std::string text = queue.texts.front();
    std::erase(queue.texts, text);
    return text;
}

/// Whether a sign-in or sign-out succeeded; nothing for a code that says neither.
std::optional<bool> outcomeOf(const Json::Value& event) {
    const std::string code = json::getText(event, "ret_code");
    if (code == "0") return true;
    if (code == "1" || code == "50001") return false;
    // With no outcome, the sign-in and sign-out branches of the dispatch do not match, so m_bLogin
    // stays as it is and no listener is told.
    return std::nullopt;
}

// Serves both sides of a versus game: the opponent from "sendmydata" and this player from "setmy",
// which use the same member names.
void readIdentity(const Json::Value& event, PlayerDataInfo& player) {
    player.m_realname = json::getText(event, "realname");
    player.m_id = json::getText(event, "id");
    player.m_parid = json::getText(event, "parid");
}

}  // namespace

// --- The queue

void AppManager::setGameMessage(std::string text) {
    MessageQueue& queue = messageQueue();
    const std::lock_guard guard(queue.lock);
    if (queue.accepting) queue.texts.push_back(std::move(text));
}

// Closing and emptying happen under one lock, so no text can slip in between. Texts that arrive
// while the queue is closed are lost, and opening it again does not bring them back.
void AppManager::setGameMessagesAccepted(bool accepted) {
    MessageQueue& queue = messageQueue();
    const std::lock_guard guard(queue.lock);
    queue.accepting = accepted;
    if (!accepted) queue.texts.clear();
}

void AppManager::gameMessageTimer(float) {
    // On hold, the waiting texts stay and new ones still join them. Otherwise each call dispatches
    // at most one, so three different events take three calls.
    if (m_bMsgHold) return;
    // Dispatched without the lock, because a listener's command may bring a new event at once.
    if (const std::optional<std::string> text = takeOldestMessage()) QvPlayGameMessageEnd(*text);
}

// --- Dispatch

void AppManager::addQvPlayGameListener(QvPlayGameListener* listener) {
    if (listener) m_gameListeners.push_back(listener);
}

void AppManager::removeQvPlayGameListener(QvPlayGameListener* listener) {
    std::erase(m_gameListeners, listener);
}

template <class Operation>
void AppManager::tellListeners(Operation operation) {
    // Walks a copy, because a listener may add or remove listeners while it is being told, which
    // would invalidate the iterators of the real list. One that is added now first hears the next
    // event.
    for (QvPlayGameListener* listener : std::vector(m_gameListeners)) {
        // A listener that was removed earlier in this round is still in the copy and may already
        // be destroyed, so its pointer is looked up in the real list before it is used.
        const bool stillListens = std::ranges::find(m_gameListeners, listener) != m_gameListeners.end();
        if (stillListens) std::invoke(operation, listener);
    }
}

// Events can be nested: "rmsg" is itself JSON text, which onMessage and onSetData parse again. For
// example, an "onmessage" event whose "rmsg" is {"cmd":"sendsavedata"} reaches onMessage, which
// answers the opponent with "sendsavedata_a".
void AppManager::QvPlayGameMessageEnd(const std::string& text) {
    using Listener = QvPlayGameListener;
    const std::optional<Json::Value> event = json::parseObject(text);
    if (!event) return;
    const std::string command = json::getText(*event, "cmd");
    const std::string payload = json::getText(*event, "rmsg");
    const std::optional<bool> succeeded = outcomeOf(*event);

    // This asks only whether there is an outcome; its value, good or bad, is read inside the
    // branch.
    if (iequals(command, "googlelogin") && succeeded) {
        // Set before the listeners are told, so that they already find the new state.
        m_bLogin = *succeeded;
        tellListeners(*succeeded ? &Listener::onLoginSuccess : &Listener::onLoginFail);
    } else if (iequals(command, "googlelogout") && succeeded) {
        // A failed sign-out leaves the player signed in: code "1" gives false, and m_bLogin
        // becomes true.
        m_bLogin = !*succeeded;
        tellListeners(*succeeded ? &Listener::onLogoutSuccess : &Listener::onLogoutFail);
    } else if (iequals(command, "onerror")) {
        tellListeners([&](Listener* listener) { listener->onError(payload); });
    } else if (iequals(command, "gcminviteed")) {
        tellListeners(&Listener::onLoginInvited);
    } else if (iequals(command, "googleinviteed")) {
        tellListeners(&Listener::onInvited);
    } else if (iequals(command, "onmessage")) {
        tellListeners([&](Listener* listener) { listener->onMessage(payload); });
    } else if (iequals(command, "onsetdata")) {
        tellListeners([&](Listener* listener) { listener->onSetData(payload); });
    }
}

// --- The manager as the first listener

void AppManager::onLoginSuccess() {
    setSavedPopEnd(true);
}

void AppManager::onLoginInvited() {
    m_bLoginInvited = true;
}

void AppManager::onInvited() {
    m_bInvited = true;
    // In the menu, or before there is a main layer, only the flag above is left behind and no
    // scene is loaded.
    if (m_bMenuScene || !m_pMainLayer) return;
    // Only the menu can answer an invitation.
    hideAd();
    hideMidAd();
    m_loadingLayer->loadScene(m_pMainLayer, LOADING_MENU);
}

void AppManager::onMessage(const std::string& text) {
    const std::optional<Json::Value> message = json::parseObject(text);
    if (!message) return;

    const std::string command = json::getText(*message, "cmd");
    if (iequals(command, "sendmydata")) {
        readIdentity(*message, *m_oppInfo);
    } else if (iequals(command, "sendsavedata")) {
        // The opponent's sendMyWinLose arrives here, and the answer carries nothing but its "cmd".
        sendGetOppDataAck();
    }
}

void AppManager::onSetData(const std::string& text) {
    const std::optional<Json::Value> event = json::parseObject(text);
    if (!event) return;

    const std::string name = json::getText(*event, "setdatacom");
    if (iequals(name, "setmy")) {
        readIdentity(*event, *m_myInfo);
        m_myInfo->m_name = json::getText(*event, "name");
        m_myInfo->m_country = VarList::getInstance()->getSVR_VAR_Country();
    } else if (iequals(name, "checksavedata")) {
        // Names the current slot after this login and tries to adopt the value as a save from the
        // cloud. The save is written and synced afterwards even when that text was not applied.
        checkSaveFileIdName(json::getText(*event, "loginname", kLocalUserName),
                            json::getText(*event, "value"));
    } else if (iequals(name, "setitemprice")) {
        setItemPriceData(json::getText(*event, "value"));
    }
}

// --- The exchange of records before a versus game

void AppManager::sendMyWinLose() {
    Json::Value record = makeCommand("sendsavedata");
    record["win"] = m_myInfo->m_win;
    record["lose"] = m_myInfo->m_lose;
    record["ver"] = kRecordVersion;
    record["country"] = VarList::getInstance()->getSVR_VAR_Country();
    // No delivery is given, so the record goes out as reliable "sndmsg" with its own "cmd" inside
    // "rmsg".
    sendPeerMessage(record);
}

void AppManager::sendGetOppDataAck() {
    sendPeerMessage(makeCommand("sendsavedata_a"));
}

}  // namespace orvell
