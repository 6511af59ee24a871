// The HTTP client against a real server on loopback.
#include "engine/net/HttpClient.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/scene/Director.h"
#include "support/HttpServer.h"
#include "support/TempDir.h"

namespace orvell::test {
namespace {

using namespace std::string_literals;

class HttpClientTest : public testing::Test {
protected:
    ~HttpClientTest() override { Director::shutDown(); }

    // Sends one request and waits for its answer. The callback writes to a local, so the requests
    // must be finished before this returns. It also compares threads: replies must arrive on the
    // thread that sent the request, whichever one did the transfer.
    static HttpResponse fetch(HttpRequest request) {
        HttpResponse result;
        HttpClient::instance().send(std::move(request),
                                    [&, caller = std::this_thread::get_id()](const auto& reply) {
                                        EXPECT_EQ(std::this_thread::get_id(), caller);
                                        result = reply;
                                    });
        EXPECT_TRUE(finishHttpRequests());
        return result;
    }

    HttpServer m_server;
};

TEST_F(HttpClientTest, GetsAndPostsExactBytes) {
    // The zero byte in the middle shows that bodies are handled by length and not as C strings.
    m_server.serve("/icon", "\x89P\0G"s);
    m_server.redirect("/moved", "/icon");
    // The redirect is followed, so the status is that of "/icon". The request comes back with the
    // reply, which lets a caller tell replies apart by tag.
    const HttpResponse got = fetch({.url = m_server.url("/moved"), .tag = "icon.png"});
    EXPECT_TRUE(got.succeeded);
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body, "\x89P\0G"s);
    EXPECT_EQ(got.request.tag, "icon.png");

    // An empty body must still go out as a POST.
    for (const std::string& body : {"id=1\0&x=2"s, ""s}) {
        EXPECT_TRUE(fetch({HttpMethod::Post, m_server.url("/icon"), body}).succeeded);
        EXPECT_EQ(m_server.requests().back().method, "POST");
        EXPECT_EQ(m_server.requests().back().body, body);
    }
}

TEST_F(HttpClientTest, EveryFailureIsAnswered) {
    const TempDir folder;
    // The file does exist, so only a refusal of the file scheme can make this fail, both when
    // asked for directly and through the redirect.
    const std::string file = "file://" + folder.write("secret", "private");
    m_server.serve("/broken", "", 500);
    // One byte more than a reply may have.
    m_server.serve("/huge", std::string(HttpClient::kMaxReplyBytes + 1, 'x'));
    m_server.redirect("/to-file", file);
    // A redirect to itself ends only if the number of hops is limited.
    m_server.redirect("/loop", "/loop");

    for (const std::string& url :
         {m_server.url("/unknown"), m_server.url("/broken"), m_server.url("/huge"), m_server.url("/to-file"),
          m_server.url("/loop"), file, ""s, "http://127.0.0.1:1/"s}) {
        const HttpResponse response = fetch({.url = url});
        EXPECT_FALSE(response.succeeded) << url;
        // Whatever had arrived before the failure is dropped, so a caller never sees part of a
        // reply.
        EXPECT_EQ(response.body.size(), 0u) << url;
        EXPECT_NE(response.error, "") << url;
    }
}

TEST_F(HttpClientTest, ASilentServerTimesOut) {
    m_server.stall("/slow");
    HttpClient::instance().setReadTimeout(0.05f);
    EXPECT_THAT(fetch({.url = m_server.url("/slow")}).error, testing::HasSubstr("Timeout"));
}

TEST_F(HttpClientTest, AStalledRequestHoldsUpNeitherOthersNorTheExit) {
    m_server.stall("/slow");
    m_server.serve("/quick", "");
    // An hour, so that no timeout can end the stalled request and let the test pass by accident.
    HttpClient::instance().setReadTimeout(3600);
    HttpClient::instance().get(m_server.url("/slow"), [](const HttpResponse&) { ADD_FAILURE(); });
    bool answered = false;
    HttpClient::instance().get(m_server.url("/quick"), [&](const HttpResponse&) { answered = true; });
    // Waiting for two requests at the server makes sure that the slow one is under way, not merely
    // queued, when the client is shut down.
    ASSERT_TRUE(stepUntil([&] { return answered && m_server.requests().size() == 2; }));

    HttpClient::shutDown();
    // A step gives any reply still posted its chance to run, and the slow one's callback would
    // fail the test.
    director().step();
    EXPECT_EQ(HttpClient::instance().pendingCount(), 0u);
}

}  // namespace
}  // namespace orvell::test
