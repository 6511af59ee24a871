// A real HTTP server on loopback, on a free port, that gives canned replies and remembers what it was asked.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvell::test {

class HttpServer {
public:
    struct Request {
        std::string method;
        /// Without the query.
        std::string path;
        /// The path and the query, as they were sent.
        std::string target;
        std::string body;
    };

    HttpServer();
    ~HttpServer();

    int port() const;
    /// "http://127.0.0.1:<port>" followed by `path`.
    std::string url(const std::string& path = {}) const;

    /// Answers GET and POST on `path`. Any other path gives 404.
    void serve(const std::string& path, std::string body, int status = 200);
    void redirect(const std::string& path, const std::string& location);
    /// Accepts requests on `path` and never answers them.
    void stall(const std::string& path);

    /// Oldest first.
    std::vector<Request> requests() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

/// Steps the director until `condition` holds. False if it still does not after a generous while.
bool stepUntil(const std::function<bool()>& condition);
/// Steps the director until the HTTP client has answered every request, including those its handlers send.
bool finishHttpRequests();

}  // namespace orvell::test
