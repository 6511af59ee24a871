// The bridge to the host, game-service events, prices and payments.
#include "app/bridge/GameService.h"

#include "AppTest.h"
#include "app/VarList.h"
#include "app/bridge/Bridge.h"
#include "app/bridge/Natives.h"
#include "app/store/PaymentPoll.h"

namespace orvell::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kPaymentsMember = "creditedpayments";

// Registers itself on construction and notes what it hears in order. A Recorder local to a test
// body is gone before the fixture closes the game.
struct Recorder final : QvPlayGameListener {
    Recorder() { appManager().addQvPlayGameListener(this); }

    void onLoginSuccess() override { heard.push_back("in"); }
    void onLoginFail() override { heard.push_back("not in"); }
    void onLogoutSuccess() override { heard.push_back("out"); }
    void onLogoutFail() override { heard.push_back("not out"); }
    void onError(const std::string& text) override { heard.push_back("error " + text); }
    void onMessage(const std::string& text) override {
        heard.push_back(text);
        // The text is already in heard at this point, so the callback can count it.
        if (onHeard) onHeard();
    }

    std::vector<std::string> heard;
    std::function<void()> onHeard;
};

class GameServiceTest : public AppTest {
protected:
    GameServiceTest() {
        // Has to be set before launch for the player's record to carry the country, which
        // PlayersExchangeTheirRecords checks.
        host.replies["getCountry"] = std::string("NZ");
        launch();
    }
};

// Compares class path, method and JNI signature with literal text, since the host finds its
// methods by these names at run time and a misspelling would compile. The order of the expected
// list is that of the calls above it.
TEST_F(GameServiceTest, WrappersNameTheHostsMethodsExactly) {
    // Drops the calls that launch made in the fixture's constructor.
    host.calls.clear();
    startPurchase(6);
    sendPaymentInfo("a", "b", "c", 1.5f, "d");
    // The host has no reply for these methods, so this also pins what the wrappers return then: 0,
    // false and, for a game-service command, the code 50001.
    EXPECT_EQ(showMidAd(), 0);
    EXPECT_FALSE(getRewardVideoState());
    gomyapp();
    // Even an empty pattern reaches the host, as the expected list shows.
    vibrateWithPatternJNI({}, -1);
    appManager().vibrate(5);
    EXPECT_EQ(qvPlayGameMessage(makeCommand("startmatch")), parsed(R"({"ret_code": "50001"})"));

    std::vector<std::string> made;
    for (const StaticCall& call : host.calls) {
        made.push_back(call.classPath + "." + call.method + call.signature);
    }
    const std::string util = "com/quorvel/util/JniMethods.";
    const std::string text = "Ljava/lang/String;";
    EXPECT_THAT(made,
                ElementsAre(util + "purchase(" + text + text + "I)V",
                            util + "sendPaymentInfo(" + text + text + text + "F" + text + ")V",
                            util + "showMidAd(I)I", "com/quorvel/util/AdmobReward.getAdmobRewardState()Z",
                            util + "goMarketApp(I" + text + ")V", util + "vibrateWithPattern([JI)V",
                            util + "vibrate(J)V",
                            "com/quorvel/pelmorad2/AppActivity.qvPlayGameMessage(" + text + ")" + text));
    // Item 6 of the shop supplies both the product name and the price.
    EXPECT_EQ(host.calls[0].arguments,
              (std::vector<CallValue>{std::string(), std::string("pelmorad2_rpack_50000"), 50000}));
    // Stages count from 0 in the code and from 1 in analytics, so 0 is reported as stage_1.
    EXPECT_EQ(parsed(analyticsStageParams("StageNo", 0)),
              parsed(R"({"params": [{"key": "StageNo", "value": "stage_1"}]})"));
}

// Four events go in: A, B and A during the hold, then another A from the listener. Three come out,
// because one A is dropped as a duplicate.
TEST_F(GameServiceTest, EventsWaitWhileHeldAndThenComeOneAtATimeWithoutDuplicates) {
    Recorder listener;
    appManager().m_bMsgHold = true;
    for (const char* payload : {"A", "B", "A"}) {
        natives::NativeQvPlayGameMessageEnd(eventText("onmessage", payload));
    }
    step(10);
    EXPECT_THAT(listener.heard, IsEmpty());

    // A host may answer a listener's command with an event, on the spot.
    listener.onHeard = [&] {
        // Answers the first message alone, so that the exchange comes to an end.
        if (listener.heard.size() == 1) natives::NativeQvPlayGameMessageEnd(eventText("onmessage", "A"));
    };
    appManager().m_bMsgHold = false;
    // One call of the timer delivers one event, although B is waiting and the listener has just
    // sent another A.
    appManager().gameMessageTimer(0);
    EXPECT_THAT(listener.heard, ElementsAre("A"));
    step(10);
    EXPECT_THAT(listener.heard, ElementsAre("A", "B", "A"));
}

// The rows run in order on the same manager, so signedIn is the state left by all rows so far.
// Commands match in any letter case, and code 7 is neither success nor failure. A failed logout
// sets the flag again, though the row before had cleared it. Malformed events reach no listener
// and leave the flag as it was.
TEST_F(GameServiceTest, EventsAreDispatchedByCommandAndCode) {
    const struct {
        const char* event;
        std::vector<std::string> heard;
        bool signedIn;
    } story[] = {
        {R"({"cmd": "googlelogin", "ret_code": "7"})", {}, false},
        {R"({"cmd": "googlelogin", "ret_code": "1"})", {"not in"}, false},
        {R"({"cmd": "GoogleLogin", "ret_code": "0"})", {"in"}, true},
        {R"({"cmd": "googlelogout", "ret_code": "0"})", {"out"}, false},
        {R"({"cmd": "googlelogout", "ret_code": "50001"})", {"not out"}, true},
        {R"({"cmd": "onerror", "rmsg": "lost"})", {"error lost"}, true},
        {R"({"cmd": "onerror", "rmsg": {}})", {"error "}, true},
        {R"({"cmd": "onsetdata", "rmsg": "[4]"})", {}, true},
        {R"({"cmd": ["onerror"]})", {}, true},
        {R"(["onerror"])", {}, true},
        {"not JSON", {}, true},
    };
    for (const auto& [event, heard, signedIn] : story) {
        // A new listener for each row, so heard holds that row's messages alone.
        Recorder listener;
        // Goes past the queue, so no step is needed before checking.
        appManager().QvPlayGameMessageEnd(event);
        EXPECT_EQ(listener.heard, heard) << event;
        EXPECT_EQ(appManager().m_bLogin, signedIn) << event;
    }
    EXPECT_TRUE(appManager().getSavedPopEnd());
}

TEST_F(GameServiceTest, AListenerDestroyedDuringADispatchIsNotCalled) {
    Recorder first;
    auto second = std::make_unique<Recorder>();
    Recorder third;
    // Listeners are called in the order they were added, so the second is destroyed after the
    // first has heard the message and before its own turn. The third must still be reached.
    first.onHeard = [&] { second.reset(); };
    deliver("onmessage", "A");
    EXPECT_THAT(third.heard, ElementsAre("A"));
    EXPECT_EQ(appManager().getQvPlayGameListener().size(), 3u);
}

// The service speaks through "onsetdata" and the other player through "onmessage", and setmy
// counts in the former alone.
TEST_F(GameServiceTest, PlayersExchangeTheirRecords) {
    const PlayerDataInfo& me = *appManager().m_myInfo;
    const PlayerDataInfo& opponent = *appManager().m_oppInfo;
    deliver("onsetdata",
            R"({"setdatacom": "setmy", "name": "Mira", "realname": "M", "id": "1", "parid": "p1"})");
    deliver("onmessage", R"({"cmd": "sendmydata", "name": "Odo", "id": "2", "parid": "p2"})");
    // A peer cannot pose as the service.
    deliver("onmessage", R"({"setdatacom": "setmy", "name": "Fraud"})");
    // Joining the fields checks them all at once. The name is still Mira after the forged message,
    // and the country comes from the host's reply.
    EXPECT_EQ(me.m_name + me.m_realname + me.m_id + me.m_parid + me.m_country, "MiraM1p1NZ");
    // The opponent's id and parid are taken, but the name Odo is not: both name fields stay empty.
    EXPECT_EQ(opponent.m_name + opponent.m_realname + opponent.m_id + opponent.m_parid, "2p2");

    appManager().m_myInfo->m_win = 3;
    // Sends the first of the two messages checked below. The second is the automatic answer to the
    // peer's SendSaveData, whose command matches in spite of its capitals.
    appManager().sendMyWinLose();
    deliver("onmessage", R"({"cmd": "SendSaveData"})");
    const std::vector<Json::Value> sent = host.commands("sndmsg");
    ASSERT_EQ(sent.size(), 2u);
    // The message to the peer is JSON text inside the command's own JSON, so it is parsed a second
    // time.
    EXPECT_EQ(parsed(sent[0]["rmsg"].asString()),
              parsed(R"({"cmd": "sendsavedata", "win": 3, "lose": 0, "ver": 1, "country": "NZ"})"));
    EXPECT_EQ(parsed(sent[1]["rmsg"].asString()), parsed(R"({"cmd": "sendsavedata_a"})"));
}

// The request dates from the launch in the fixture's constructor, so the recorded calls must not
// be cleared first.
TEST_F(GameServiceTest, PricesAreAskedForAtLaunchAndStoredWhenTheyCome) {
    const Json::Value request = host.commands("reqitemprice").at(0);
    EXPECT_EQ(request["pidscnt"], 8);
    EXPECT_EQ(request["pids"][7]["pid"], "pelmorad2_rpack_100000");

    const VarList& variables = *VarList::getInstance();
    // An answer that is an empty array still marks the prices as set but leaves the default label
    // in place.
    deliver("onsetdata", R"({"setdatacom": "setitemprice", "value": "[]"})");
    EXPECT_TRUE(appManager().m_bItemPriceSet);
    EXPECT_EQ(variables.getShop_ItemPriceString(0), "BUY");

    // The value is JSON text within JSON, hence the escaped quotes. Once an object arrives, a
    // product it leaves out has an empty price instead of the default.
    deliver("onsetdata",
            R"({"setdatacom": "setitemprice", "value": "{\"pelmorad2_ruby_5000\": \"$4.99\"}"})");
    EXPECT_EQ(variables.getShop_ItemPriceString(0), "");
    EXPECT_EQ(variables.getShop_ItemPriceString(1), "$4.99");
}

// Each poll deals with one payment, and polling finishes when the last has been confirmed.
// Starting from 300 rubies, payment 7 adds 12000. Payment 8, with 1 in its fourth field, is
// confirmed without credit. Payment 9 adds 300 despite its capitals and missing last fields. The
// amounts on disk are thus 12300, 12300 and 12600.
TEST_F(GameServiceTest, APaymentIsOnDiskBeforeItIsConfirmed) {
    EXPECT_EQ(pollPayment(), PaymentPoll::KeepPolling);

    std::vector<int> rubiesOnDiskWhenConfirmed;
    host.onCall = [&](const StaticCall& call) {
        // Reads the file instead of memory, so an amount credited but not yet saved would show up
        // as too low.
        if (call.method == "confirmPayment") rubiesOnDiskWhenConfirmed.push_back(savedRubies());
    };
    host.payments = {"7|x|pelmorad2_rpack_100000|0|0", "8|x|pelmorad2_ruby_5000|1|0",
                     "9||PELMORAD2_RUBY_3000"};
    EXPECT_EQ(pollPayment(), PaymentPoll::KeepPolling);
    EXPECT_EQ(pollPayment(), PaymentPoll::KeepPolling);
    EXPECT_EQ(pollPayment(), PaymentPoll::Finished);
    EXPECT_THAT(rubiesOnDiskWhenConfirmed, ElementsAre(12300, 12300, 12600));
    // Two notices for three confirmations: the payment without credit sends none.
    EXPECT_EQ(host.commands("changejavadata").size(), 2u);

    // Starting again proves that the rubies and both stocks come back from the file.
    launch();
    EXPECT_EQ(currentSave().getAmount(kRubies), 12600);
    EXPECT_EQ(currentSave().getAmount(kFireBallStock), 38);
    EXPECT_EQ(currentSave().getAmount(kSameColorStock), 38);
}

TEST_F(GameServiceTest, APaymentStaysPendingUntilItCanBeSaved) {
    host.payments = {"7|x|pelmorad2_rpack_50000|0|0"};
    // With the folder gone the save fails, so the payment must stay with the store and no notice
    // may be sent.
    withoutDisk([] { EXPECT_EQ(pollPayment(), PaymentPoll::KeepPolling); });
    EXPECT_EQ(host.payments.size(), 1u);
    EXPECT_THAT(host.commands("changejavadata"), IsEmpty());

    EXPECT_EQ(pollPayment(), PaymentPoll::Finished);
    // 300 + 5000, credited once: the failed attempt must leave nothing behind in memory that this
    // save would add to.
    EXPECT_EQ(savedRubies(), 5300);
    EXPECT_EQ(currentSave().getAmount(kFireBallStock), 18);
}

// Confirming would remove the payment from the store with nothing given for it, so it stays
// pending and polling goes on.
TEST_F(GameServiceTest, APaymentForAnUnknownProductIsLeftAlone) {
    host.payments = {"7|x|something_else|0|0"};
    EXPECT_EQ(pollPayment(), PaymentPoll::KeepPolling);
    EXPECT_THAT(host.callsTo("confirmPayment"), IsEmpty());
    EXPECT_EQ(currentSave().getAmount(kRubies), 300);
}

/// Credits the one pending payment and confirms it, but the store never hears of the confirmation: as after
/// a death between the two.
void creditWithoutConfirming(FakeHost& host) {
    // Copied before the poll, because confirming removes the payment from the fake host.
    const std::deque<std::string> unconfirmed = host.payments;
    EXPECT_EQ(pollPayment(), PaymentPoll::Finished);
    host.payments = unconfirmed;
}

TEST_F(GameServiceTest, APaymentCreditedBeforeADeathIsConfirmedButNotCreditedAgain) {
    host.payments = {"7|x|pelmorad2_ruby_10000|0|0"};
    creditWithoutConfirming(host);
    EXPECT_EQ(readSav(kSaveFile)[kPaymentsMember][0]["number"], 7);

    launch();
    // The record in the save file matches the pending payment, so this poll confirms it without
    // adding rubies. The total stays at 300 + 1100 = 1400, and no notice is sent.
    EXPECT_EQ(pollPayment(), PaymentPoll::Finished);
    // launch cleared the earlier calls, so this counts the second confirmation alone.
    EXPECT_THAT(host.callsTo("confirmPayment"), SizeIs(1));
    EXPECT_EQ(currentSave().getAmount(kRubies), 1400);
    EXPECT_THAT(host.commands("changejavadata"), IsEmpty());

    // Once the store has moved on from a confirmed payment, the next save leaves it out.
    host.payments = {"8|x|pelmorad2_ruby_10000|0|0", "9|x|pelmorad2_ruby_3000|0|0"};
    // Payment 8 brings the total to 2500 and payment 9 to 2800. The save for 9 drops the records
    // of 7 and 8, which the store no longer reports.
    EXPECT_EQ(pollPayment(), PaymentPoll::KeepPolling);
    EXPECT_EQ(pollPayment(), PaymentPoll::Finished);
    EXPECT_EQ(savedRubies(), 2800);
    EXPECT_EQ(readSav(kSaveFile)[kPaymentsMember],
              parsed(R"([{"number": 9, "pid": "pelmorad2_ruby_3000"}])"));

    // Killed after the last confirmation, the file still names that payment; once the store reports nothing
    // pending, the next save leaves it out.
    launch();
    // This poll has to come before the save, as it is how the game learns that nothing is pending.
    EXPECT_EQ(pollPayment(), PaymentPoll::KeepPolling);
    ASSERT_TRUE(appManager().saveSaveData());
    EXPECT_FALSE(readSav(kSaveFile).isMember(kPaymentsMember));
    EXPECT_EQ(savedRubies(), 2800);
}

// A payment counts as credited when both its number and its product match the record. The same
// pair leaves 300 rubies, number 7 with another product adds 300, and number 8 adds 1100.
TEST_F(GameServiceTest, ARecordMatchesItsOwnPaymentOnly) {
    const struct {
        const char* payment;
        int rubies;
    } cases[] = {{"7|x|pelmorad2_ruby_10000|0|0", 300},
                 {"7|x|pelmorad2_ruby_3000|0|0", 600},
                 {"8|x|pelmorad2_ruby_10000|0|0", 1400}};
    for (const auto& [payment, rubies] : cases) {
        SCOPED_TRACE(payment);
        // Rewrites the save for each case, so rubies and records from the previous one do not
        // carry over.
        writeSav(kSaveFile, saveText(1, [](SaveData& save) {
                     save.addCreditedPayment({7, "pelmorad2_ruby_10000"});
                 }));
        launch();
        host.payments = {payment};
        EXPECT_EQ(pollPayment(), PaymentPoll::Finished);
        EXPECT_EQ(savedRubies(), rubies);
    }
}

// The store accepts the confirmation but keeps reporting the payment. Later polls confirm it again
// and must not credit it, even after a restart, so the rubies stay at 1400 until the store lets
// go.
TEST_F(GameServiceTest, AConfirmationThatDoesNotTakeKeepsThePaymentFromBeingCreditedAgain) {
    host.confirmationsTake = false;
    host.payments = {"7|x|pelmorad2_ruby_10000|0|0"};
    EXPECT_EQ(pollPayment(), PaymentPoll::KeepPolling);
    EXPECT_EQ(pollPayment(), PaymentPoll::KeepPolling);
    launch();
    EXPECT_EQ(pollPayment(), PaymentPoll::KeepPolling);
    EXPECT_THAT(host.callsTo("confirmPayment"), SizeIs(1));
    EXPECT_EQ(savedRubies(), 1400);

    host.confirmationsTake = true;
    EXPECT_EQ(pollPayment(), PaymentPoll::Finished);
    EXPECT_EQ(savedRubies(), 1400);
}

TEST_F(GameServiceTest, TheRecordOfCreditedPaymentsBelongsToTheDeviceNotToTheProgress) {
    host.payments = {"7|x|pelmorad2_ruby_10000|0|0"};
    creditWithoutConfirming(host);
    // Damaged, but still naming the payment: the fresh save that takes its place keeps the record.
    Json::Value damaged = readSav(kSaveFile);
    // Text where a number belongs makes the progress unusable, so the launch below starts over
    // with 300 rubies instead of 1400.
    damaged["m_lose"] = "many";
    writeSav(kSaveFile, json::writeStyled(damaged));
    launch();
    EXPECT_EQ(currentSave().getAmount(kRubies), 300);

    // A newer copy from the cloud, with a record of its own device's store.
    const std::string cloudCopy = saveText(100, [](SaveData& save) {
        save.addCreditedPayment({9, "pelmorad2_ruby_3000"});
    });
    // Built by hand because deliver puts this whole object into the rmsg of the outer event as
    // text.
    Json::Value event;
    event["setdatacom"] = "checksavedata";
    event["value"] = cloudCopy;
    deliver("onsetdata", json::writeCompact(event));
    EXPECT_EQ(currentSave().getSaveIdx(), 102);
    appManager().initSaveData();

    host.payments.push_back("9|x|pelmorad2_ruby_3000|0|0");
    // Payment 7 is still pending from creditWithoutConfirming. The device's record survived both
    // the fresh save and the cloud copy, so it is confirmed without credit.
    EXPECT_EQ(pollPayment(), PaymentPoll::KeepPolling);
    // The cloud copy's record of payment 9 belongs to another device's store, so the payment is
    // credited here: 300 + 300 = 600.
    EXPECT_EQ(pollPayment(), PaymentPoll::Finished);
    EXPECT_EQ(currentSave().getAmount(kRubies), 600) << "payment 7 was credited to the progress given up";
}

}  // namespace
}  // namespace orvell::test
