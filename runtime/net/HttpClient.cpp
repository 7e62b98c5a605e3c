#include "runtime/net/HttpClient.h"

#include "runtime/core/Post.h"

#include <curl/curl.h>

#include <atomic>
#include <list>
#include <map>
#include <mutex>
#include <thread>

namespace rt {
namespace {

constexpr long CONNECT_TIMEOUT_SECONDS = 30;
constexpr long TIMEOUT_SECONDS = 60;
constexpr long MAX_REDIRECTS = 5;
constexpr std::size_t MAX_ANSWER_BYTES = std::size_t{1} << 20;
constexpr int IDLE_MILLISECONDS = 60'000;

/// One request on its way.
class Transfer {
public:
    Transfer(int number, HttpRequest request) : m_number(number), m_request(std::move(request))
    {
        for (const std::string& header : m_request.headers)
            m_headers = curl_slist_append(m_headers, header.c_str());
        curl_easy_setopt(m_handle, CURLOPT_URL, m_request.url.c_str());
        curl_easy_setopt(m_handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(m_handle, CURLOPT_HTTPHEADER, m_headers);
        curl_easy_setopt(m_handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(m_handle, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        curl_easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
        // A name look-up that hangs must not hold up the exit.
        curl_easy_setopt(m_handle, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(m_handle, CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_SECONDS);
        curl_easy_setopt(m_handle, CURLOPT_TIMEOUT, TIMEOUT_SECONDS);
        curl_easy_setopt(m_handle, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(m_handle, CURLOPT_WRITEDATA, this);
        if (m_request.method == HttpRequest::Method::Post) {
            curl_easy_setopt(m_handle, CURLOPT_POSTFIELDS, m_request.body.data());
            curl_easy_setopt(m_handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(m_request.body.size()));
        }
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer()
    {
        curl_easy_cleanup(m_handle);
        curl_slist_free_all(m_headers);
    }

    int number() const { return m_number; }
    CURL* handle() const { return m_handle; }

    HttpResponse finish(CURLcode result)
    {
        if (result != CURLE_OK)
            return {.error = curl_easy_strerror(result)};
        long status = 0;
        curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
        return {.status = static_cast<int>(status), .body = std::move(m_answer)};
    }

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer)
    {
        std::string& answer = static_cast<Transfer*>(transfer)->m_answer;
        answer.append(bytes, count);
        return answer.size() <= MAX_ANSWER_BYTES ? count : 0;
    }

    int m_number;
    HttpRequest m_request;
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
        m_thread = std::thread([this] { run(); });
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker()
    {
        m_stopping = true;
        curl_multi_wakeup(m_multi);
        m_thread.join();
        m_queue.clear();
        curl_multi_cleanup(m_multi);
        curl_global_cleanup();
    }

    void send(HttpRequest request, Callback callback)
    {
        m_callbacks->emplace(++m_sent, std::move(callback));
        const std::scoped_lock lock(m_mutex);
        m_queue.emplace_back(m_sent, std::move(request));
        curl_multi_wakeup(m_multi);
    }

    int pendingCount() const { return static_cast<int>(m_callbacks->size()); }

private:
    using Callbacks = std::map<int, Callback>;

    void run()
    {
        while (!m_stopping) {
            std::list<Transfer> next;
            {
                const std::scoped_lock lock(m_mutex);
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
        curl_multi_add_handle(m_multi, transfer.handle());
        int count = 0;
        while (curl_multi_perform(m_multi, &count) == CURLM_OK && count > 0 && !m_stopping)
            wait();
        const CURLMsg* message = curl_multi_info_read(m_multi, &count);
        answer(transfer.number(), transfer.finish(message ? message->data.result : CURLE_ABORTED_BY_CALLBACK));
        curl_multi_remove_handle(m_multi, transfer.handle());
    }

    void answer(int number, HttpResponse response)
    {
        post([weakCallbacks = std::weak_ptr(m_callbacks), number, response = std::move(response)] {
            const auto callbacks = weakCallbacks.lock();
            if (!callbacks)
                return;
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
    if (!m_worker)
        m_worker = std::make_unique<Worker>();
    m_worker->send(std::move(request), std::move(callback));
}

int HttpClient::pendingCount() const
{
    return m_worker ? m_worker->pendingCount() : 0;
}

} // namespace rt
