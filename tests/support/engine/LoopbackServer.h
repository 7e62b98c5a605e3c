/*
 * Runs an HTTP server inside the test's own process. The constructor binds a free port, listens on
 * a second thread and returns once the server is running; stop ends the listening and joins that
 * thread.
 */
#pragma once

#include <httplib.h>

#include <functional>
#include <string>
#include <thread>

namespace test {

/// A real HTTP server on the loopback interface, which answers every POST on a thread of its own.
class LoopbackServer {
public:
    // The answer function runs on the server's threads, so data that it shares with the test needs
    // its own locking.
    explicit LoopbackServer(std::function<std::string(const httplib::Request&)> answer)
    {
        m_server.Post(".*", [answer = std::move(answer)](const httplib::Request& request, httplib::Response& response) {
            response.set_content(answer(request), "text/plain");
        });
        // One request per connection, so that no idle connection is kept open and delays the stop.
        m_server.set_keep_alive_max_count(1);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // httplib ignores a stop that comes before the server is running, so this wait also keeps
        // an early stop from being lost.
        while (!m_server.is_running())
            std::this_thread::yield();
    }

    ~LoopbackServer() { stop(); }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(m_port); }

    void stop()
    {
        m_server.stop();
        // After the first stop the thread is no longer joinable, which lets the destructor call
        // stop again.
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
};

} // namespace test
