/*
 * Runs HttpClient against an httplib server on a loopback port and checks the order of answers,
 * redirects, and a server that never replies. The server listens on its own thread, while the test
 * steps the director until nothing is pending. /echo sends back the content type and body it
 * received, which shows whether a redirected request arrived intact.
 */
#include "runtime/net/HttpClient.h"

#include "tests/runtime/RuntimeTest.h"

#include <httplib.h>

#include <atomic>
#include <future>
#include <thread>

namespace rt {
namespace {

class Http : public RuntimeTest {
protected:
    Http()
    {
        m_server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_header_value("Content-Type") + " " + request.body, "text/plain");
        });
        // Both promises work once: a second request to /hang in one test would throw at set_value.
        m_server.Post("/hang", [this](const httplib::Request&, httplib::Response&) {
            m_arrived.set_value();
            m_released.get_future().wait();
        });
        // Binding comes before the thread starts, so the chosen port is already in the address
        // when a test begins.
        m_address = "http://127.0.0.1:" + std::to_string(m_server.bind_to_any_port("127.0.0.1"));
        m_thread = std::jthread([this] { m_server.listen_after_bind(); });
    }
    // The hanging handler must be released, and the server stopped, before m_thread is joined, or
    // the join would not return.
    ~Http() override
    {
        m_released.set_value();
        m_server.stop();
    }

    httplib::Server m_server;
    std::string m_address;
    std::promise<void> m_arrived;
    std::promise<void> m_released;
    // Declared last, so it is destroyed and joined first, while the server and the promises its
    // handlers use still exist.
    std::jthread m_thread;
};

TEST_F(Http, AnswersInOrderOnTheGameThread)
{
    std::vector<HttpResponse> answers;
    for (const std::string& url : {m_address + "/echo", m_address + "/none", std::string("file:///etc/hostname")}) {
        m_director.http().send({.url = url, .body = "a=1"},
                               [&, thread = std::this_thread::get_id()](const HttpResponse& response) {
                                   EXPECT_EQ(std::this_thread::get_id(), thread);
                                   answers.push_back(response);
                               });
    }
    while (m_director.http().pendingCount() > 0)
        step();

    ASSERT_EQ(answers.size(), 3U);
    EXPECT_TRUE(answers[0].succeeded());
    EXPECT_EQ(answers[0].body, "application/x-www-form-urlencoded a=1");
    EXPECT_EQ(answers[1].status, 404);
    EXPECT_FALSE(answers[2].succeeded());
    EXPECT_NE(answers[2].error, "");
}

TEST_F(Http, RedirectsAreFollowedOnlyOnTheSameOrigin)
{
    std::atomic<int> elsewhereHeard = 0;
    httplib::Server elsewhere;
    elsewhere.Post(".*", [&](const httplib::Request&, httplib::Response&) { ++elsewhereHeard; });
    const std::string elsewhereAddress = "http://127.0.0.1:" + std::to_string(elsewhere.bind_to_any_port("127.0.0.1"));
    // Joined when the test returns, so elsewhere.stop() has to come before that, and before the
    // ASSERT that can return early.
    const std::jthread elsewhereThread([&] { elsewhere.listen_after_bind(); });

    enum class Outcome { Followed, Refused, Answer };
    struct Redirect {
        std::string location;
        int status;
        Outcome outcome;
    };
    const std::string port = m_address.substr(m_address.rfind(':') + 1);
    // The index of a row gives its path, /moved0 for the first. localhost with the same port is
    // refused although it names the same machine, since the host is part of an origin. /moved
    // redirects to itself without end, so the client has to give up on it.
    const Redirect redirects[] = {
        {"/echo", 307, Outcome::Followed},
        {"/echo", 308, Outcome::Followed},
        {m_address + "/echo", 307, Outcome::Followed},
        {elsewhereAddress + "/echo", 307, Outcome::Refused},
        {"http://localhost:" + port + "/echo", 307, Outcome::Refused},
        {"file:///etc/hostname", 302, Outcome::Refused},
        {"/moved", 307, Outcome::Refused},
        // A choice of addresses, or "not modified", is no redirect, even with a location.
        {"/echo", 300, Outcome::Answer},
        {"/echo", 304, Outcome::Answer},
    };
    for (std::size_t index = 0; index < std::size(redirects); ++index) {
        // The index is captured by value because the loop moves on before the handler runs.
        m_server.Post("/moved" + std::to_string(index),
                      [&, index](const httplib::Request&, httplib::Response& response) {
                          response.set_redirect(redirects[index].location, redirects[index].status);
                      });
    }
    m_server.Post("/moved",
                  [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/moved", 307); });

    std::vector<HttpResponse> answers;
    for (std::size_t index = 0; index < std::size(redirects); ++index) {
        m_director.http().send({.url = m_address + "/moved" + std::to_string(index), .body = "code=5"},
                               [&](const HttpResponse& response) { answers.push_back(response); });
    }
    while (m_director.http().pendingCount() > 0)
        step();
    elsewhere.stop();

    ASSERT_EQ(answers.size(), std::size(redirects));
    for (std::size_t index = 0; index < std::size(redirects); ++index) {
        const auto& [location, status, outcome] = redirects[index];
        SCOPED_TRACE(location + " " + std::to_string(status));
        switch (outcome) {
        case Outcome::Followed:
            EXPECT_EQ(answers[index].body, "application/x-www-form-urlencoded code=5");
            break;
        case Outcome::Refused:
            EXPECT_FALSE(answers[index].succeeded());
            EXPECT_THAT(answers[index].error, testing::StartsWith("not following the redirect"));
            break;
        case Outcome::Answer:
            EXPECT_EQ(answers[index].status, status);
            EXPECT_EQ(answers[index].error, "");
            // The body would hold code=5 if the client had gone on to /echo.
            EXPECT_THAT(answers[index].body, testing::Not(testing::HasSubstr("code=5")));
            break;
        }
    }
    EXPECT_EQ(elsewhereHeard, 0);
}

TEST_F(Http, AServerThatNeverAnswersHoldsUpNeitherAFrameNorTheEnd)
{
    {
        // A client of its own, not the director's, so that it can be destroyed while the handler
        // still waits. That must neither block nor lead to a callback.
        HttpClient client;
        client.send({.url = m_address + "/hang"}, note("answered"));
        // Without this wait the client might be gone before the request reached the server.
        m_arrived.get_future().wait();
        step();
        EXPECT_EQ(client.pendingCount(), 1);
    }
    step();
    EXPECT_TRUE(m_trace.empty());
}

} // namespace
} // namespace rt
