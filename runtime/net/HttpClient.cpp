/*
 * Sends HTTP requests from a background thread and brings the answers back to the game thread.
 * Sending files the callback under a number, queues a transfer with that number and wakes the
 * worker. The worker takes one transfer at a time, runs it on a shared multi handle and repeats it
 * for each redirect it may follow. The response then travels through post(), and the number finds
 * the callback again. Only the transfer queue and the stop flag are shared between the threads by
 * hand; the callbacks stay on the game thread.
 */
#include "runtime/net/HttpClient.h"

#include "runtime/core/Post.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace rt {
namespace {

constexpr long CONNECT_TIMEOUT_SECONDS = 30;
// Covers connecting as well, and starts anew for each redirect followed.
constexpr long TIMEOUT_SECONDS = 60;
constexpr long MAX_REDIRECTS = 5;
// 1048576 bytes; a longer answer fails the transfer.
constexpr std::size_t MAX_ANSWER_BYTES = std::size_t{1} << 20;
// Only an upper bound on one wait, since a wake-up or network activity ends it sooner.
constexpr int IDLE_MILLISECONDS = 60'000;
/// The answers that send the request elsewhere. Others of 3xx, such as 300 and 304, are answers in themselves.
constexpr std::array<long, 5> REDIRECTS = {301, 302, 303, 307, 308};
/// After which a form is sent again as a plain request, as browsers do.
constexpr std::array<long, 3> REDIRECTS_TO_GET = {301, 302, 303};

/// The scheme, host and port, in lower case; nothing for what is no URL.
std::optional<std::array<std::string, 3>> originOf(const std::string& url)
{
    CURLU* parsed = curl_url();
    std::array<std::string, 3> origin;
    bool complete = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    const std::array<CURLUPart, 3> parts = {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT};
    for (std::size_t part = 0; complete && part < parts.size(); ++part) {
        char* text = nullptr;
        // With the default port filled in, an https address without a port gives 443 and so equals
        // one that spells it out.
        complete = curl_url_get(parsed, parts[part], &text, CURLU_DEFAULT_PORT) == CURLUE_OK;
        if (complete)
            origin[part] = text;
        curl_free(text);
        std::ranges::transform(origin[part], origin[part].begin(), [](unsigned char c) { return std::tolower(c); });
    }
    curl_url_cleanup(parsed);
    return complete ? std::optional(origin) : std::nullopt;
}

/// One request on its way.
class Transfer {
public:
    Transfer(int number, HttpRequest request) : m_number(number), m_request(std::move(request))
    {
        for (const std::string& header : m_request.headers)
            m_headers = curl_slist_append(m_headers, header.c_str());
        curl_easy_setopt(m_handle, CURLOPT_URL, m_url.c_str());
        curl_easy_setopt(m_handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(m_handle, CURLOPT_HTTPHEADER, m_headers);
        curl_easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
        // A name look-up that hangs must not hold up the exit.
        curl_easy_setopt(m_handle, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(m_handle, CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_SECONDS);
        curl_easy_setopt(m_handle, CURLOPT_TIMEOUT, TIMEOUT_SECONDS);
        curl_easy_setopt(m_handle, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        // libcurl keeps this address, so a transfer must never move; hence the deleted copies and
        // the std::list that holds it.
        curl_easy_setopt(m_handle, CURLOPT_WRITEDATA, this);
        if (m_request.method == HttpRequest::Method::Post) {
            // libcurl does not copy the body, which therefore has to stay in m_request. The
            // explicit size lets it contain null bytes.
            curl_easy_setopt(m_handle, CURLOPT_POSTFIELDS, m_request.body.data());
            curl_easy_setopt(m_handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(m_request.body.size()));
        }
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer()
    {
        // The handle goes first, because it still refers to the header list.
        curl_easy_cleanup(m_handle);
        curl_slist_free_all(m_headers);
    }

    int number() const { return m_number; }
    CURL* handle() const { return m_handle; }

    /// Aims the transfer at the address to which the server has sent it, if that is on the same origin; what the
    /// request holds must not go to anyone else. False when there is nothing to follow.
    bool followRedirect()
    {
        long status = 0;
        const char* location = nullptr;
        curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
        // Already absolute, even when the server sent a relative address. The text belongs to the
        // handle.
        curl_easy_getinfo(m_handle, CURLINFO_REDIRECT_URL, &location);
        if (std::ranges::find(REDIRECTS, status) == REDIRECTS.end() || !location)
            return false;
        const auto origin = originOf(location);
        // A move from http to https is refused too, as scheme and port differ. Five redirects are
        // followed and a sixth is not.
        if (!origin || origin != originOf(m_url) || m_redirects == MAX_REDIRECTS) {
            // The transfer itself succeeded, so finish() returns this text along with the status
            // and body of the redirect.
            m_refusal = "not following the redirect to " + std::string(location);
            return false;
        }
        ++m_redirects;
        m_url = location;
        // Otherwise the body of the redirect page would stand in front of the real answer.
        m_answer.clear();
        curl_easy_setopt(m_handle, CURLOPT_URL, m_url.c_str());
        // 307 and 308 skip this and repeat the request with its method and body.
        if (std::ranges::find(REDIRECTS_TO_GET, status) != REDIRECTS_TO_GET.end())
            curl_easy_setopt(m_handle, CURLOPT_HTTPGET, 1L);
        return true;
    }

    HttpResponse finish(CURLcode result)
    {
        // A failed transfer reports only its error; any part of the body that came is dropped.
        if (result != CURLE_OK)
            return {.error = curl_easy_strerror(result)};
        long status = 0;
        curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
        return {.status = static_cast<int>(status), .body = std::move(m_answer), .error = std::move(m_refusal)};
    }

private:
    // The unnamed size is 1 by libcurl's contract, so count is in bytes.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer)
    {
        std::string& answer = static_cast<Transfer*>(transfer)->m_answer;
        answer.append(bytes, count);
        // Returning less than count makes libcurl abort with a write error.
        return answer.size() <= MAX_ANSWER_BYTES ? count : 0;
    }

    int m_number;
    HttpRequest m_request;
    // Initialised from m_request, so it must be declared after it.
    std::string m_url = m_request.url; ///< Where the last redirect led.
    int m_redirects = 0;
    std::string m_refusal;
    CURL* m_handle = curl_easy_init();
    curl_slist* m_headers = nullptr;
    std::string m_answer;
};

} // namespace

/// Works the requests off one at a time, so that the server sees them in the order of sending.
class HttpClient::Worker {
public:
    Worker()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
        // Started last, since run() uses the multi handle at once.
        m_thread = std::thread([this] { run(); });
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker()
    {
        m_stopping = true;
        // Without this the join could last until the current wait runs out.
        curl_multi_wakeup(m_multi);
        m_thread.join();
        // The queued transfers own curl handles, which must be gone before the global clean-up.
        m_queue.clear();
        curl_multi_cleanup(m_multi);
        curl_global_cleanup();
    }

    void send(HttpRequest request, Callback callback)
    {
        // Needs no lock: the map and m_sent are touched on the game thread only.
        m_callbacks->emplace(++m_sent, std::move(callback));
        const std::scoped_lock lock(m_mutex);
        m_queue.emplace_back(m_sent, std::move(request));
        // Not lost if the worker is not waiting yet: its next poll then returns at once.
        curl_multi_wakeup(m_multi);
    }

    // A request counts until its answer is handed over on the game thread, even if its callback is
    // empty.
    int pendingCount() const { return static_cast<int>(m_callbacks->size()); }

private:
    using Callbacks = std::map<int, Callback>;

    void run()
    {
        while (!m_stopping) {
            std::list<Transfer> next;
            {
                const std::scoped_lock lock(m_mutex);
                // Splicing hands over the list node itself, so the transfer keeps its address and
                // the lock is held only briefly.
                if (!m_queue.empty())
                    next.splice(next.end(), m_queue, m_queue.begin());
            }
            if (next.empty())
                wait();
            else
                perform(next.front());
        }
    }

    void wait() { curl_multi_poll(m_multi, nullptr, 0, IDLE_MILLISECONDS, nullptr); }

    void perform(Transfer& transfer)
    {
        CURLcode result = CURLE_OK;
        do
            result = run(transfer.handle());
        while (result == CURLE_OK && transfer.followRedirect());
        answer(transfer.number(), transfer.finish(result));
    }

    CURLcode run(CURL* handle)
    {
        curl_multi_add_handle(m_multi, handle);
        int count = 0;
        // The count is of transfers still running; it falls to 0 when this one has finished or
        // failed.
        while (curl_multi_perform(m_multi, &count) == CURLM_OK && count > 0 && !m_stopping)
            wait();
        const CURLMsg* message = curl_multi_info_read(m_multi, &count);
        // No message means that the loop stopped before the end, as on shutdown. The result is
        // copied here because the message does not outlast the removal of the handle.
        const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(m_multi, handle);
        return result;
    }

    void answer(int number, HttpResponse response)
    {
        // The weak pointer lets an answer that arrives after the client has gone be dropped
        // without a call.
        post([weakCallbacks = std::weak_ptr(m_callbacks), number, response = std::move(response)] {
            const auto callbacks = weakCallbacks.lock();
            if (!callbacks)
                return;
            // Extracted before the call, so that the callback may send again or destroy the client
            // while it runs, and its own request is no longer pending.
            if (const auto entry = callbacks->extract(number); entry.mapped())
                entry.mapped()(response);
        });
    }

    /// They never leave the game thread, so that they may hold nodes.
    const std::shared_ptr<Callbacks> m_callbacks = std::make_shared<Callbacks>();
    int m_sent = 0;

    CURLM* m_multi = nullptr;
    std::mutex m_mutex;
    std::list<Transfer> m_queue;
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Callback callback)
{
    // The thread starts with the first request, so a client that sends nothing costs none.
    if (!m_worker)
        m_worker = std::make_unique<Worker>();
    m_worker->send(std::move(request), std::move(callback));
}

int HttpClient::pendingCount() const
{
    return m_worker ? m_worker->pendingCount() : 0;
}

} // namespace rt
