// HTTP and HTTPS requests, made in the background and answered on the engine's thread.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace orvell {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url{};
    /// Sent with a POST, as a form.
    std::string body{};
    /// For the caller: it comes back with the response.
    std::string tag{};
};

struct HttpResponse {
    HttpRequest request;
    /// The whole reply arrived, with a 2xx status.
    bool succeeded = false;
    /// 0 when no reply arrived.
    int status = 0;
    std::string body;
    /// Why it did not succeed.
    std::string error;
};

/// Use it on the engine's thread. Certificates are verified, and redirections are followed to http and https
/// only.
class HttpClient {
public:
    /// To call into an object that may go before the reply comes, pass a Callback<void(const HttpResponse&)>.
    using Handler = std::function<void(const HttpResponse&)>;

    static constexpr std::size_t kMaxReplyBytes = 16 * 1024 * 1024;

    /// Made on first use.
    static HttpClient& instance();
    /// Abandons the requests under way without waiting for the network. Their handlers are never called.
    static void shutDown();

    ~HttpClient();

    /// Time-outs of the requests sent from now on: for connecting, and for the whole exchange.
    void setConnectTimeout(float seconds) { m_connectSeconds = seconds; }
    void setReadTimeout(float seconds) { m_readSeconds = seconds; }

    /// The handler runs exactly once, at the start of a later step, whether the request succeeded or not.
    void send(HttpRequest request, Handler handler);
    void get(std::string url, Handler handler) { send({.url = std::move(url)}, std::move(handler)); }
    void post(std::string url, std::string body, Handler handler) {
        send({HttpMethod::Post, std::move(url), std::move(body)}, std::move(handler));
    }

    /// Requests whose handlers have not run yet.
    std::size_t pendingCount() const;

private:
    class Worker;
    struct Handlers;

    HttpClient();

    std::shared_ptr<Handlers> m_handlers;
    std::unique_ptr<Worker> m_worker;
    float m_connectSeconds = 30;
    float m_readSeconds = 60;
};

}  // namespace orvell
