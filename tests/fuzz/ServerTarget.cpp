#include "game/data/hub/ServerProtocol.h"
#include "game/data/tables/AppConst.h"
#include "runtime/net/HttpClient.h"
#include "tests/fuzz/Target.h"
#include "tests/support/engine/LoopbackServer.h"
#include "tests/support/game/HeadlessGame.h"

#include <algorithm>
#include <mutex>

namespace fuzz {
namespace {

/// An input is the answer to every request. A final "#" stands for the right check value, which no fuzzer would guess.
class ServerTarget : public Target, test::HeadlessGame {
public:
    ServerTarget()
    {
        host.serverAddress = m_server.address();
        useBakedContent();
        startGame();
    }

    std::vector<std::string> seeds() override
    {
        return {"70", "success;gold;100;;Thank you;#", "success;stone;5;;;#", "success;jump_stage;0;35;;#",
                "success;time_reset;0;;;#"};
    }

    bool feed(const std::string& input) override
    {
        std::unique_lock lock(m_mutex);
        m_answer = input;
        lock.unlock();

        save().initSaveData();
        FREE_DRAW_PARTS_AD_MINIUTES = 0;
        game().receiveAdTime();
        game().checkAndReceiveGiftAndReturnIsRequireRestart();
        while (director.http().pendingCount() > 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            step();
        }
        // Stands for the home base that a restart opens, which asks for nothing, so that the next input is asked for.
        if (std::ranges::find(screens.calls, "switchState st_main") != screens.calls.end())
            game().checkAndReceiveGiftAndReturnIsRequireRestart();

        errors.clear();
        host.messageBoxes.clear();
        screens.calls.clear();
        return getFreeDrawAdSeconds() != 0 || progress().lastSaveDate.isSet();
    }

private:
    std::string answer(const httplib::Request& request)
    {
        const std::lock_guard lock(m_mutex);
        if (!m_answer.ends_with('#'))
            return m_answer;
        const int code = std::atoi(request.get_param_value("code").c_str());
        return m_answer.substr(0, m_answer.size() - 1) + std::to_string(ServerProtocol::getGiftCheckValue(code));
    }

    std::mutex m_mutex;
    std::string m_answer;
    test::LoopbackServer m_server{[this](const httplib::Request& request) { return answer(request); }};
};

} // namespace

std::unique_ptr<Target> makeServerTarget()
{
    return std::make_unique<ServerTarget>();
}

} // namespace fuzz
