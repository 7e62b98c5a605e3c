/*
 * Runs the hub's requests against a real HTTP server on this machine and checks what is sent and
 * what each answer changes. The server's thread records a request and then calls the handler in
 * answer for the reply, so a test sets answer before it asks. Replies take effect while
 * awaitAnswers steps the game's frames. The last test has a server of its own that holds back its
 * reply, to show that neither the frames nor the shutdown wait for it.
 */
#include "game/data/hub/ServerProtocol.h"
#include "game/data/tables/AppConst.h"
#include "runtime/net/HttpClient.h"
#include "tests/game/data/DataTest.h"
#include "tests/support/engine/LoopbackServer.h"

#include <future>

namespace {

using testing::FieldsAre;

/// The hub, linked to a real server on the loopback interface.
class Server : public DataTest {
protected:
    Server()
    {
        host.serverAddress = m_server.address();
        qnEngineRoot::setVersion("7");
        startGame();
    }

    void stopServer() { m_server.stop(); }

    // Steps the game on each turn, so that answers can be handled while it waits. A request that
    // an answer sets off, such as the log after a gift, is waited for too.
    void awaitAnswers()
    {
        while (director.http().pendingCount() > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            step();
        }
    }

    std::vector<std::string> requests()
    {
        const std::lock_guard lock(m_mutex);
        return m_requests;
    }

    /// Asks for a gift, and has the server answer with these fields and the check value of the request's code.
    void requestGift(const std::string& fields, int codeError = 0)
    {
        // Captures by value, because the server calls it after this method has returned. A
        // codeError of 1 yields the check value of the next code, which the game must refuse.
        answer = [=](const httplib::Request& request) {
            const int code = std::atoi(request.get_param_value("code").c_str());
            return fields + ";" + std::to_string(ServerProtocol::getGiftCheckValue(code + codeError));
        };
        EXPECT_FALSE(game().checkAndReceiveGiftAndReturnIsRequireRestart());
    }

    void receiveGift(const std::string& fields, int codeError = 0)
    {
        requestGift(fields, codeError);
        awaitAnswers();
    }

    std::function<std::string(const httplib::Request&)> answer = [](const auto&) { return ""; };

private:
    std::mutex m_mutex;
    std::vector<std::string> m_requests;
    // Declared last and therefore destroyed first, before the mutex, the list and the handler that
    // its callback uses.
    test::LoopbackServer m_server{[this](const httplib::Request& request) {
        std::unique_lock lock(m_mutex);
        // An empty body still leaves the space, which is why the expected ad requests end in one.
        m_requests.push_back(request.path + " " + request.body);
        // The handler is copied under the lock but run outside it, so a slow reply does not hold
        // up requests().
        const auto handler = answer;
        lock.unlock();
        return handler(request);
    }};
};

TEST_F(Server, AdParametersTakeOnlyWholeNumbers)
{
    const auto askWithAnswer = [&](std::string body) {
        answer = [body](const auto&) { return body; };
        game().receiveAdmobRatio();
        game().receiveAdTime();
        awaitAnswers();
        return std::pair(SHOW_ADMOB_RATIO, getFreeDrawAdSeconds());
    };
    EXPECT_THAT(askWithAnswer("70%"), FieldsAre(50, 1800));
    EXPECT_THAT(requests(), ElementsAre("/wq/for_old_game/admob_ratio.php ", "/wq/for_old_game/shop_ad_time.php "));
    EXPECT_THAT(askWithAnswer(""), FieldsAre(50, 1800));
    // The explicit length keeps the zero byte in the body. The number ends there, and 70 minutes
    // make 4,200 seconds. In the next case both values stop at INT_MAX and do not overflow.
    EXPECT_THAT(askWithAnswer({"70\0x", 4}), FieldsAre(70, 4200));
    EXPECT_THAT(askWithAnswer("99999999999"), FieldsAre(INT_MAX, INT_MAX));
}

TEST_F(Server, ReservedLogsGoOutOnceInOrderAndCannotBreakTheForm)
{
    game().reserveServerLog("first", "a b", "c=d", 1, -2);
    // Sent raw, the ampersand would start another p1 field. It goes out as %26, the plus as %2B,
    // the percent sign as %25 and the newline as %0A. The number left out becomes 0.
    game().reserveServerLog("second", "&p1=+", "100%\n", 3);
    EXPECT_EQ(director.http().pendingCount(), 0);
    game().sendReservedServeLog();
    game().sendReservedServeLog();
    awaitAnswers();
    const std::string start = "/wq/rq7/log.php p1=test-uuid;7;Test device;google;US&p2=";
    EXPECT_THAT(requests(), ElementsAre(start + "first;a b;c=d;1;-2", start + "second;%26p1=%2B;100%25%0A;3;0"));
}

TEST_F(Server, AGiftIsGrantedSavedAndLogged)
{
    host.uuid = "a&b";
    // The scripted draw fixes the code at 191, so the request can be compared whole.
    scriptDraws({0});
    receiveGift("success;stone;25;;Enjoy");
    EXPECT_THAT(boxes(), ElementsAre("INFORMATION: msg_charge_stone 25", "INFORMATION: Enjoy"));
    EXPECT_THAT(requests(), ElementsAre("/wq/rq7/gift.php uuid=a%26b&pn=&vd=google&code=191",
                                        testing::EndsWith("&p2=gift;received;stone;25;0")));
    EXPECT_THAT(screens.calls, IsEmpty());
    // A new start reads the save, so the 25 stones must have been written and not just added in
    // memory.
    startGame();
    EXPECT_EQ(save().getAsset(Resource::Stone), 25);
}

TEST_F(Server, AGiftThatFailsACheckGivesNothing)
{
    receiveGift("success;stone;25;;", 1);
    for (const char* fields : {"fail;stone;25;;", "success;stone;25;", "success;stone;25;;;", "success;ad;25;;",
                               "success;gold;-2147483648;;", "success;stone;0;;", "success;lifestone;-1;;Enjoy"})
        receiveGift(fields);
    EXPECT_EQ(save().getAsset(), qnGameResourceData());
    EXPECT_EQ(progress().earnedTotal, qnGameResourceData());
    // Eight answers are refused, counting the first, but just four boxes appear, so some refusals
    // are silent.
    EXPECT_THAT(boxes(), testing::AllOf(testing::SizeIs(4), testing::Each("ERROR: msg_invalid_gift_code 1000")));
    EXPECT_THAT(requests(), testing::Each(testing::HasSubstr("gift.php")));
    EXPECT_FALSE(hasSaved());
}

TEST_F(Server, JumpsAndTimeResetsReopenTheHomeBase)
{
    receiveGift("success;jump_stage;0;191;");
    EXPECT_THAT(boxes(), ElementsAre("ERROR: msg_invalid_gift_code 1001"));
    EXPECT_THAT(screens.calls, IsEmpty());

    receiveGift("success;jump_stage;0;5;");
    EXPECT_EQ(progress().progressRegion, 5);
    EXPECT_TRUE(progress().isClearedRegion(1) && progress().isClearedRegion(5) && !progress().isClearedRegion(6));
    // The home base that the gift opens asks for none, and the next one does.
    const std::size_t asked = requests().size();
    // This call uses up the skipped request, so the time reset below reaches the server.
    game().checkAndReceiveGiftAndReturnIsRequireRestart();
    EXPECT_EQ(director.http().pendingCount(), 0);
    EXPECT_EQ(requests().size(), asked);

    // With the clock a day back, a stored date can lie ahead of now and make the seconds passed
    // negative. The reset has to bring them to 0 or more.
    rt::Clock::advance(-SECONDS_PER_DAY);
    receiveGift("success;time_reset;0;;");
    EXPECT_GE(getPassSecondsAfterDate(progress().bossInvadeDate), 0);
    EXPECT_FALSE(progress().racingDate.isSet());
    EXPECT_THAT(screens.calls, ElementsAre("switchState st_main", "switchState st_main"));
}

TEST_F(Server, AnAnswerForAHubThatIsGoneIsDropped)
{
    requestGift("success;stone;25;;");
    startGame();
    awaitAnswers();
    EXPECT_EQ(save().getAsset(), qnGameResourceData());
}

TEST_F(Server, ADeadServerIsLoggedAndNoAddressSendsNothing)
{
    stopServer();
    game().receiveAdTime();
    awaitAnswers();
    EXPECT_EQ(countErrors("receiveAdTime fail ["), 1);

    host.serverAddress.clear();
    game().receiveAdTime();
    EXPECT_EQ(director.http().pendingCount(), 0);
}

TEST(SilentServer, StallsNeitherAFrameNorTheExit)
{
    std::promise<void> asked;
    std::promise<void> gameIsGone;
    std::atomic<bool> answered = false;
    httplib::Server server;
    server.Post(".*", [&](const auto&, auto&) {
        asked.set_value();
        // Waits until the game is destroyed, or 10 seconds at most. If a frame or the exit waited
        // for the reply, answered would be true by the check below.
        gameIsGone.get_future().wait_for(std::chrono::seconds(10));
        answered = true;
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    {
        test::HeadlessGame headless;
        headless.host.serverAddress = "http://127.0.0.1:" + std::to_string(port);
        headless.startGame();
        headless.game().checkAndReceiveGiftAndReturnIsRequireRestart();
        asked.get_future().wait();
        headless.step(60);
    }
    EXPECT_FALSE(answered);
    // Releases the handler before the server is stopped and its thread is joined.
    gameIsGone.set_value();
    server.stop();
    thread.join();
}

} // namespace
