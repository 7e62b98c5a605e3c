#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Post;
    std::string url;
    std::string body;                 ///< Sent as a form unless a header says otherwise.
    std::vector<std::string> headers; ///< "Name: value".
};

struct HttpResponse {
    int status = 0; ///< 0 when no answer came.
    std::string body;
    std::string error; ///< Why no answer came, or why a redirect was not followed.

    bool succeeded() const { return status >= 200 && status < 300; }
};

/// Speaks HTTP and HTTPS, one request after another, on a worker thread. Certificates are verified. A redirect is
/// followed only to the scheme, host and port of the request; any other is the answer. Destroying it abandons what is
/// under way, at once.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();

    /// The callback, which may be empty, runs on the game thread with the posted functions of a later frame.
    void send(HttpRequest request, Callback callback);
    /// Requests whose callbacks have not run yet.
    int pendingCount() const;

private:
    class Worker;
    std::unique_ptr<Worker> m_worker;
};

} // namespace rt
