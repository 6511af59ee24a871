/*
 * Answers requests on a background thread from a table of replies that a test may change while the
 * server runs. One mutex guards the table, the record of requests and the closing flag, because
 * handlers and the test's thread both use them. A stalled request sleeps on a condition variable
 * until the destructor wakes it. The waiting helpers at the end keep stepping the director, so
 * that work which depends on its steps can go on meanwhile.
 */
#include "support/HttpServer.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"

namespace orvell::test {

using namespace std::chrono_literals;

struct HttpServer::State {
    struct Reply {
        int status = 404;
        std::string body{};
        std::string location{};
        bool stalls = false;
    };

    // Records the request before anything else, so even one that stalls shows up in requests().
    void answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back({request.method, request.path, request.target, request.body});
        // A copy, since the table may change while a stalled request waits. Looking up an unknown
        // path adds a default entry, whose status is 404.
        const Reply reply = replies[request.path];
        // The wait lets go of the mutex, so other requests and setReply() carry on.
        if (reply.stalls) closed.wait(lock, [this] { return closing; });

        response.status = reply.status;
        if (!reply.location.empty()) response.set_header("Location", reply.location);
        response.set_content(reply.body, "application/octet-stream");
    }

    // Replaces the whole entry: serving a path that used to stall makes later requests to it
    // answer normally.
    void setReply(const std::string& path, Reply reply) {
        const std::lock_guard lock(mutex);
        replies[path] = std::move(reply);
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::condition_variable closed;
    bool closing = false;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;
};

HttpServer::HttpServer() : m_state(std::make_unique<State>()) {
    httplib::Server& server = m_state->server;
    const auto answer = std::bind_front(&State::answer, m_state.get());
    server.Get(".*", answer).Post(".*", answer);
    // An idle connection would hold up stop().
    server.set_keep_alive_max_count(1);
    // Binding happens before the thread starts, so the port is known once the constructor returns.
    // A failed bind gives no positive port, and the loop below then does not wait for a server
    // that will never run.
    m_state->port = server.bind_to_any_port("127.0.0.1");
    m_state->thread = std::thread([&server] { server.listen_after_bind(); });
    // stop() is lost on a server that is not yet running.
    while (m_state->port > 0 && !server.is_running()) {
        std::this_thread::sleep_for(1ms);
    }
}

// Stalled handlers must wake before the join, which would otherwise wait for them forever. The
// flag is set under the mutex so that a handler about to sleep cannot miss the notification.
HttpServer::~HttpServer() {
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->closing = true;
    }
    m_state->closed.notify_all();
    m_state->server.stop();
    m_state->thread.join();
}

int HttpServer::port() const {
    return m_state->port;
}

std::string HttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port()) + path;
}

void HttpServer::serve(const std::string& path, std::string body, int status) {
    m_state->setReply(path, {status, std::move(body)});
}

void HttpServer::redirect(const std::string& path, const std::string& location) {
    m_state->setReply(path, {.status = 302, .location = location});
}

void HttpServer::stall(const std::string& path) {
    m_state->setReply(path, {.stalls = true});
}

std::vector<HttpServer::Request> HttpServer::requests() const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->requests;
}

// Checks before stepping, so a condition that already holds costs no step. The limit is in real
// time, and the short sleep leaves other threads room to work.
bool stepUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
        director().step();
    }
    return true;
}

bool finishHttpRequests() {
    return stepUntil([] { return HttpClient::instance().pendingCount() == 0; });
}

}  // namespace orvell::test
