/*
 * Talks to the game server and applies its answers. Requests go through postToServer, which hands
 * the body of a successful answer to an optional handler; failures end in the log. The ad handlers
 * overwrite two global settings, while onGiftRequestCompleted changes the save and may reopen the
 * main state. m_homeBaseOpenedByGift links that restart to the next gift check, which it
 * suppresses.
 */
#include "engine/core/qnEngineRoot.h"
#include "engine/core/qnLogger.h"
#include "engine/host/qnHost.h"
#include "engine/util/qnLib.h"
#include "engine/util/qnStringHelper.h"
#include "game/data/hub/ServerProtocol.h"
#include "game/data/hub/qnGame.h"
#include "game/data/ids/States.h"
#include "game/data/qnScreenFlow.h"
#include "game/data/save/qnSave.h"
#include "game/data/tables/AppConst.h"
#include "game/data/tables/qnStringManager.h"
#include "runtime/Director.h"
#include "runtime/net/HttpClient.h"

#include <utility>

namespace {

constexpr int MIN_GIFT_CODE = 191;
constexpr int MAX_GIFT_CODE = 999;
/// An unknown kind, or an amount that gives nothing.
constexpr const char* ERROR_BAD_GIFT = "1000";
constexpr const char* ERROR_UNKNOWN_REGION = "1001";

void showInformation(const std::string& message)
{
    qnEngineRoot::addMessageBox("INFORMATION", message);
}

void showGiftError(const char* code)
{
    qnEngineRoot::addMessageBox("ERROR", qnGame::getGiftError(code));
}

// An answer that is not a number leaves the parameter at the value it had.
void takeAdParameter(const std::string& logName, const std::string& body, int& parameter)
{
    qnLogger::log(LogLevel::Debug, logName + " response[" + body + "]");
    if (qnStringHelper::isNumber(body))
        parameter = qnStringHelper::parseInt(body);
}

void onAdmobRatioResponse(const std::string& body)
{
    takeAdParameter("receiveAdmobRatio", body, SHOW_ADMOB_RATIO);
}

void onAdTimeResponse(const std::string& body)
{
    takeAdParameter("receiveAdTime", body, FREE_DRAW_PARTS_AD_MINIUTES);
}

} // namespace

void qnGame::postToServer(const char* logName, const char* path, std::string body, AnswerHandler onAnswer)
{
    const std::string address = qnHost::get().getServerAddress();
    // Without an address the request is dropped, and the handler is never called.
    if (address.empty()) {
        qnLogger::log(LogLevel::Info, "%s NULL", logName);
        return;
    }
    // The answer may come when the hub is gone, so the weak reference is tested before the handler
    // runs; handlers may therefore capture the hub's bare pointer. logName is captured as a
    // pointer too and must outlive the request, as a string literal does.
    auto onResponse = [hub = rt::WeakRef(this), logName,
                       handler = std::move(onAnswer)](const rt::HttpResponse& answer) {
        if (!answer.succeeded()) {
            // When the client gives no error text, the status stands in for it, as in "HTTP 404".
            const std::string error = answer.error.empty() ? "HTTP " + std::to_string(answer.status) : answer.error;
            qnLogger::log(LogLevel::Error, "%s fail [%s]", logName, error.c_str());
        } else if (hub && handler) {
            // The body ends at its first zero character. If there is none, find returns npos and
            // substr keeps the whole body.
            handler(answer.body.substr(0, answer.body.find('\0')));
        }
    };
    rt::director().http().send({.url = address + path, .body = std::move(body)}, std::move(onResponse));
}

void qnGame::receiveAdmobRatio()
{
    postToServer("receiveAdmobRatio", ServerProtocol::AD_RATIO_PATH, "", onAdmobRatioResponse);
}

void qnGame::receiveAdTime()
{
    postToServer("receiveAdTime", ServerProtocol::AD_TIME_PATH, "", onAdTimeResponse);
}

void qnGame::wqServerLog(const qnWQLogData& record)
{
    // No handler is needed, since a log record expects nothing back; a failure is still logged.
    postToServer("onServerLogRequestCompleted", ServerProtocol::LOG_PATH, ServerProtocol::makeLogBody(record), {});
}

void qnGame::wqServerLog(const std::string& event, const std::string& detail1, const std::string& detail2, int number1,
                         int number2)
{
    wqServerLog({event, detail1, detail2, number1, number2});
}

void qnGame::reserveServerLog(const std::string& event, const std::string& detail1, const std::string& detail2,
                              int number1, int number2)
{
    reserveServerLog({event, detail1, detail2, number1, number2});
}

void qnGame::sendReservedServeLog()
{
    // The list is emptied before the first record goes out, so a record reserved meanwhile lands
    // in the fresh list and does not disturb this loop.
    for (const qnWQLogData& record : std::exchange(m_reservedLogs, {}))
        wqServerLog(record);
}

bool qnGame::checkAndReceiveGiftAndReturnIsRequireRestart()
{
    // Reading the flag also clears it, so a restart suppresses one check and the following one
    // asks the server again.
    if (std::exchange(m_homeBaseOpenedByGift, false)) {
        qnLogger::log(LogLevel::Debug, "qnGame::checkAndReceiveGift() is left out after a gift's restart");
        return false;
    }
    qnLogger::log(LogLevel::Debug, "qnGame::checkAndReceiveGift()");
    // The number goes out with the request and is handed to parseGift along with the answer, which
    // ties the two together.
    const int code = qnLib::nextRandom(MIN_GIFT_CODE, MAX_GIFT_CODE);
    postToServer("onGiftRequestCompleted", ServerProtocol::GIFT_PATH, ServerProtocol::makeGiftBody(code),
                 [this, code](const std::string& body) { onGiftRequestCompleted(code, body); });
    // The gift is handled in the callback, which also starts any restart itself, so there is
    // nothing for the caller to restart.
    return false;
}

void qnGame::onGiftRequestCompleted(int requestCode, const std::string& body)
{
    // An answer without a gift ends here silently, with no message to the player and no save.
    const auto gift = ServerProtocol::parseGift(body, requestCode);
    if (!gift)
        return;

    qnSave& save = *qnSave::getInstance();
    bool restart = false;
    // CURRENCY_AD is a resource type as well, but it cannot be given as a gift and ends in the
    // error branch.
    if (const int resource = getGameResourceType(gift->kind); resource != Resource::None && resource != CURRENCY_AD) {
        // The server may be anyone's: a grant that would take away is no gift.
        if (gift->amount <= 0) {
            showGiftError(ERROR_BAD_GIFT);
            return;
        }
        save.addAsset(resource, gift->amount);
        showInformation(qnStringManager::getInstance()->formatString("msg_charge_" + gift->kind, gift->amount));
    } else if (gift->kind == "jump_stage") {
        // A jump takes its region from the gift's text parameter, not from the amount.
        restart = jumpStage(gift->parameter);
    } else if (gift->kind == "time_reset") {
        save.resetTime();
        restart = true;
    } else {
        showGiftError(ERROR_BAD_GIFT);
        return;
    }

    save.saveGame();
    wqServerLog("gift", "received", gift->kind, gift->amount);
    if (!gift->message.empty())
        showInformation(gift->message);
    if (restart) {
        // Set before the switch, so that a gift check made while the state changes already finds
        // it. Otherwise a server that keeps answering with the same gift could restart the game
        // again and again.
        m_homeBaseOpenedByGift = true;
        m_screenFlow.switchState(StateName::MAIN);
    }
}

bool qnGame::jumpStage(const std::string& regionText)
{
    const int target = qnStringHelper::parseInt(regionText);
    // Valid regions run from 1 to CURRENT_REGION_SIZE, both included. The check comes before the
    // first change, so a bad region leaves the progress as it was.
    if (target < 1 || target > CURRENT_REGION_SIZE) {
        showGiftError(ERROR_UNKNOWN_REGION);
        return false;
    }
    qnGameProgressData& progress = qnSave::getInstance()->getGameProgressDataRef();
    progress.progressRegion = target;
    // The target itself counts as cleared: a jump to 3 clears 1, 2 and 3. A jump backwards lowers
    // progressRegion but takes no clear mark away.
    for (int region = 1; region <= target; ++region)
        progress.setClearRegion(region);
    qnSave::getInstance()->saveGame();
    return true;
}

std::string qnGame::getGiftError(const std::string& codeText)
{
    return qnStringManager::getInstance()->formatString("msg_invalid_gift_code", codeText);
}
