/*
 * Runs HTTP requests through one curl multi handle on a worker thread and brings the replies back
 * to the engine's thread. send() files the handler under an id and queues a Transfer; the worker
 * starts it, collects the reply and posts it through Director with that id, and Handlers then
 * finds and calls the handler. Only the waiting list, the stop flag and curl's wake-up are shared
 * between the two threads. Handlers are touched on the engine's thread alone.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace orvell {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirections = 5;
/// The worker is woken whenever there is something to do, so it may sleep long.
constexpr int kIdleMilliseconds = 60'000;

// Fractions of a millisecond are cut off: 0.25 gives 250, but 0.0004 gives 0, which curl does not
// take as an immediate time-out.
long toMilliseconds(float seconds) {
    return static_cast<long>(seconds * 1000);
}

std::unique_ptr<HttpClient>& sharedClient() {
    static std::unique_ptr<HttpClient> client;
    return client;
}

/// One request, from when it is sent until its reply is handed over.
class Transfer {
public:
    /// Called on the worker's thread.
    using Completion = std::function<void(HttpResponse)>;

    Transfer(HttpRequest request, float connectSeconds, float readSeconds, Completion completion)
        : m_completion(std::move(completion)) {
        // The request moves in first, because curl is given a pointer to the body and does not
        // copy it. That pointer, and the one to this object, are why a Transfer cannot be copied.
        m_response.request = std::move(request);
        set(CURLOPT_URL, m_response.request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirections);
        set(CURLOPT_CONNECTTIMEOUT_MS, toMilliseconds(connectSeconds));
        set(CURLOPT_TIMEOUT_MS, toMilliseconds(readSeconds));
        set(CURLOPT_NOSIGNAL, 1L);
        // Without this, abandoning a transfer waits for its name look-up.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        // The explicit size lets a body contain zero bytes.
        if (m_response.request.method == HttpMethod::Post) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_response.request.body.size()));
            set(CURLOPT_POSTFIELDS, m_response.request.body.data());
        }
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { curl_easy_cleanup(m_handle); }

    CURL* handle() const { return m_handle; }

    // Call this once, when curl no longer works on the handle, since it moves the response away.
    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
        m_response.status = static_cast<int>(status);
        // The division keeps the hundreds: 204 gives 2 and succeeds, 304 gives 3 and does not.
        m_response.succeeded = result == CURLE_OK && status / 100 == 2;
        if (result != CURLE_OK) {
            // A reply that broke off is discarded, whereas one with a status such as 404 keeps its
            // body for the handler.
            m_response.body.clear();
            m_response.error =
                result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result);
        } else if (!m_response.succeeded) {
            m_response.error = formatText("Status %ld", status);
        }
        m_completion(std::move(m_response));
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(m_handle, option, value);
    }

    /// Taking fewer bytes than were offered ends the transfer.
    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->m_response.body;
        // The body never exceeds the limit, so the subtraction cannot wrap. With 1000 bytes left,
        // a piece of 1000 is taken and one of 1001 ends the transfer.
        if (count > HttpClient::kMaxReplyBytes - body.size()) return 0;
        body.append(bytes, count);
        return count;
    }

    CURL* m_handle = curl_easy_init();
    HttpResponse m_response;
    Completion m_completion;
};

}  // namespace

/// Drives all transfers side by side on one thread.
class HttpClient::Worker {
public:
    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
        // The thread starts last, as it uses the multi handle at once.
        m_thread = std::thread([this] { run(); });
    }

    ~Worker() {
        // The flag must be up before the wake-up, or the thread could go back to sleep. After the
        // join, m_running may be used from here. Handles leave the multi handle before it is
        // cleaned up, and the transfers are destroyed after that without finish(), so no reply is
        // posted.
        m_stopping = true;
        curl_multi_wakeup(m_multi);
        m_thread.join();
        for (const auto& [handle, transfer] : m_running) {
            curl_multi_remove_handle(m_multi, handle);
        }
        curl_multi_cleanup(m_multi);
    }

    void add(std::unique_ptr<Transfer> transfer) {
        const std::lock_guard lock(m_mutex);
        m_waiting.push_back(std::move(transfer));
        // Of curl's multi functions, only this one may be called while another thread uses the
        // handle. A wake-up that comes before the poll is kept and ends that poll at once, so the
        // request does not wait out the idle time.
        curl_multi_wakeup(m_multi);
    }

private:
    void run() {
        while (!m_stopping) {
            startWaiting();
            int active = 0;
            curl_multi_perform(m_multi, &active);
            finishCompleted();
            curl_multi_poll(m_multi, nullptr, 0, kIdleMilliseconds, nullptr);
        }
    }

    void startWaiting() {
        const std::lock_guard lock(m_mutex);
        // The list is swapped for an empty one under the lock. A completion called below still
        // runs with the lock held, so it must not call add().
        for (std::unique_ptr<Transfer>& transfer : std::exchange(m_waiting, {})) {
            CURL* handle = transfer->handle();
            if (curl_multi_add_handle(m_multi, handle) == CURLM_OK) {
                m_running.emplace(handle, std::move(transfer));
            } else {
                transfer->finish(CURLE_FAILED_INIT);
            }
        }
    }

    void finishCompleted() {
        int remaining = 0;
        while (const CURLMsg* message = curl_multi_info_read(m_multi, &remaining)) {
            // The result is copied first, because removing the handle makes the message invalid.
            // The extracted entry owns the transfer until the end of the round, after finish().
            const CURLcode result = message->data.result;
            const auto entry = m_running.extract(message->easy_handle);
            curl_multi_remove_handle(m_multi, entry.key());
            entry.mapped()->finish(result);
        }
    }

    CURLM* m_multi = nullptr;
    std::atomic<bool> m_stopping = false;
    std::mutex m_mutex;
    std::vector<std::unique_ptr<Transfer>> m_waiting;
    /// The thread's own.
    std::map<CURL*, std::unique_ptr<Transfer>> m_running;
    std::thread m_thread;
};

/// Handlers may hold reference-counted objects, so they never leave the engine's thread: only their ids
/// travel.
struct HttpClient::Handlers {
    std::map<int, Handler> byId;
    int nextId = 0;

    void answer(int id, const HttpResponse& response) {
        // The handler leaves the map before it runs, so it can send new requests and is no longer
        // counted as pending.
        const Handler handler = std::move(byId.extract(id).mapped());
        if (!response.succeeded) logInfo("An HTTP request failed: %s", response.error.c_str());
        if (handler) handler(response);
    }
};

HttpClient& HttpClient::instance() {
    if (!sharedClient()) sharedClient().reset(new HttpClient);
    return *sharedClient();
}

void HttpClient::shutDown() {
    // Replies that were already posted find their Handlers gone and do nothing. A later instance()
    // starts afresh, with the default time-outs.
    sharedClient().reset();
}

HttpClient::HttpClient() : m_handlers(std::make_shared<Handlers>()) {}

// Defined here, where Worker is complete. Members go in reverse order, so the worker's thread has
// ended before the handlers are destroyed.
HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Handler handler) {
    const int id = m_handlers->nextId++;
    m_handlers->byId.emplace(id, std::move(handler));

    auto postReply = [id, handlers = std::weak_ptr(m_handlers)](HttpResponse response) {
        Director::post([id, handlers, reply = std::move(response)] {
            // Locked on the engine's thread only. The strong pointer keeps the map alive even if
            // the handler calls shutDown().
            if (const auto alive = handlers.lock()) alive->answer(id, reply);
        });
    };
    // The worker must exist before the first Transfer, because its constructor initializes curl
    // globally.
    if (!m_worker) m_worker = std::make_unique<Worker>();
    m_worker->add(std::make_unique<Transfer>(std::move(request), m_connectSeconds, m_readSeconds, postReply));
}

std::size_t HttpClient::pendingCount() const {
    return m_handlers->byId.size();
}

}  // namespace orvell
