// The reward claim and coupons, against a real server on loopback.
#include "AppTest.h"
#include "app/Config.h"
#include "engine/net/HttpClient.h"
#include "support/HttpServer.h"

namespace orvell::test {
namespace {

// Runs the app's reward and coupon requests against an HTTP server inside the test and checks what
// they leave behind. The fixture puts the server's port into the config before launching the app;
// a test then sets the reply, starts a request and waits for it to finish before it reads the
// app's fields, the saved rubies and the callback count. The last test needs no server and turns
// JSON into cipher text and back.
constexpr const char* kRewardPath = "/QuorvelGameData/GameReward.aspx";
constexpr const char* kCouponPath = "/QuorvelGameData/CouponCheck.aspx";

class WebServiceTest : public AppTest {
protected:
    WebServiceTest() {
        overrideConfig(R"({"rewardHost": "127.0.0.1:)" + std::to_string(server.port()) + "\"}");
        launch();
    }

    Callback<void()> countingCallback() {
        return {&screen(), [this] { ++callbacks; }};
    }

    HttpServer server;
    int callbacks = 0;
};

TEST_F(WebServiceTest, OnlyASuccessfulReplyIsPaid) {
    // The balance carries over from row to row and starts at 300, so " 30 rubies" gives 330. A
    // reply of status 200 without a number pays 0 but still runs the callback, which the 404 does
    // not. A number too large to hold ends at kMaxAmount.
    const struct {
        const char* body;
        int status, gift, balance, callbacks;
    } story[] = {{" 30 rubies", 200, 30, 330, 1},
                 {"404 Not Found", 404, 0, 330, 0},
                 {"abc", 200, 0, 330, 1},
                 {"99999999999999999999", 200, SaveData::kMaxAmount, SaveData::kMaxAmount, 1}};
    for (const auto& expected : story) {
        SCOPED_TRACE(expected.body);
        server.serve(kRewardPath, expected.body, expected.status);
        appManager().m_giftRuby = callbacks = 0;
        host.calls.clear();

        appManager().connectDoor(countingCallback());
        ASSERT_TRUE(finishHttpRequests());
        EXPECT_EQ(appManager().m_giftRuby, expected.gift);
        EXPECT_EQ(savedRubies(), expected.balance);
        EXPECT_EQ(callbacks, expected.callbacks);
        EXPECT_EQ(std::ssize(host.commands("changejavadata")), expected.callbacks);
    }
    EXPECT_EQ(server.requests().at(0).method, "POST");
    EXPECT_EQ(server.requests().at(0).body, "idx=" + appManager().getUUID() + "&gameid=1307");
}

// Both requests are under way before either reply is handled: 300 + 10 + 10 = 320.
TEST_F(WebServiceTest, EveryReplyIsPaidButTheCallbackRunsOnce) {
    server.serve(kRewardPath, "10");
    appManager().connectDoor(countingCallback());
    appManager().connectDoor(countingCallback());
    ASSERT_TRUE(finishHttpRequests());
    EXPECT_EQ(savedRubies(), 320);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(WebServiceTest, WithoutAHostNothingIsSent) {
    overrideConfig(R"({"rewardHost": ""})");
    appManager().connectDoor(countingCallback());
    EXPECT_EQ(HttpClient::instance().pendingCount(), 0u);
}

TEST_F(WebServiceTest, CouponRepliesGiveAGradeOrAnError) {
    // Grades count from A = 0, so B is 1 and E is 4; they pay 400 and 100. An unknown or absent
    // letter keeps result 0 but gives grade -1 and no rubies.
    const struct {
        const char* body;
        int result, grade, balance;
    } story[] = {{"OK:B", 0, 1, 700},   {"ok e", 0, 4, 800},    {"OK:Z", 0, -1, 800}, {"OK", 0, -1, 800},
                 {"ERR03", 3, -1, 800}, {"err99", 99, -1, 800}, {"", 99, -1, 800},    {"ERR7", 1, -1, 800}};
    appManager().m_couponCode = "a b&é";
    for (const auto& [body, result, grade, balance] : story) {
        SCOPED_TRACE(body);
        server.serve(kCouponPath, body);
        appManager().connectCoupon(countingCallback());
        ASSERT_TRUE(finishHttpRequests());
        EXPECT_EQ(appManager().m_couponResult, result);
        EXPECT_EQ(appManager().m_couponGrade, grade);
        EXPECT_EQ(savedRubies(), balance);
    }
    // The count is not reset between rows, so error replies must run the callback too.
    EXPECT_EQ(callbacks, std::ssize(story));
    EXPECT_EQ(server.requests().at(0).body, "coupon=a%20b%26%C3%A9");
}

TEST_F(WebServiceTest, EncryptedJsonComesBackOnlyWithTheSameKey) {
    const Json::Value value = parsed(R"({"rubies": 30})");
    const std::string coded = AppManager::makeJsonData(value);
    EXPECT_EQ(AppManager::decriptJsonData(coded), json::writeStyled(value));
    EXPECT_EQ(AppManager::decriptJsonData(""), "");

    overrideConfig(R"({"jsonCipherKey": "6543210987654321"})");
    EXPECT_NE(AppManager::decriptJsonData(coded), json::writeStyled(value));
}

}  // namespace
}  // namespace orvell::test
