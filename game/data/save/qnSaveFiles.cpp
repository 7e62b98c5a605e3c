#include "engine/core/qnEngineRoot.h"
#include "engine/core/qnLogger.h"
#include "engine/file/qnFile.h"
#include "engine/host/qnHost.h"
#include "game/data/save/SaveFile.h"
#include "game/data/save/qnSave.h"
#include "game/data/tables/qnStringManager.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace {

constexpr const char* CONFIG_FILE = "config.qn";
constexpr const char* PROGRESS_FILE = "gp.qn";
constexpr const char* TIMER_FILE = "gpex.qn";
constexpr const char* SIGN_IN_FILE = "gcsign.qn";
constexpr const char* LAST_AD_FILE = "ast";

constexpr const char* SAVE_ERROR_TITLE = "title_save_error";

/// The reasons for which a save fails that a player can do something about, and the texts that name them.
struct SavingFailure {
    int error;
    const char* reason;
};
constexpr SavingFailure SAVING_FAILURES[] = {
    {ENOSPC, "msg_save_failed_full"},   {EDQUOT, "msg_save_failed_full"},  {EROFS, "msg_save_failed_denied"},
    {EACCES, "msg_save_failed_denied"}, {EPERM, "msg_save_failed_denied"}, {EFBIG, "msg_save_failed_too_large"},
};
constexpr const char* OTHER_FAILURE = "msg_save_failed_other";

template <class Record>
std::string bytesOf(const Record& record)
{
    static_assert(std::is_trivially_copyable_v<Record>);
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

/// Overwrites as much of the record as there are bytes for.
template <class Record>
void overlay(Record& record, const std::string& bytes)
{
    static_assert(std::is_trivially_copyable_v<Record>);
    std::memcpy(static_cast<void*>(&record), bytes.data(), std::min(bytes.size(), sizeof record));
}

/// The content of a file that has from `smallest` to `largest` bytes.
std::optional<std::string> readSized(const std::string& name, std::size_t smallest, std::size_t largest)
{
    std::optional<std::string> bytes = SaveFile::read(name, largest);
    if (bytes && bytes->size() < smallest)
        bytes.reset();
    return bytes;
}

/// The content of the file or, when it is missing or unusable, of the one that it replaced.
std::optional<std::string> readSaved(const char* name, std::size_t smallest, std::size_t largest)
{
    if (auto bytes = readSized(name, smallest, largest))
        return bytes;
    const std::string previous = SaveFile::previousOf(name);
    auto bytes = readSized(previous, smallest, largest);
    if (bytes)
        qnLogger::log(LogLevel::Error, "qnSave: %s is missing or unusable, and %s is read", name, previous.c_str());
    return bytes;
}

/// A file that is too short or too long counts as missing.
template <class Record>
std::optional<std::string> readRecord(const std::string& name)
{
    return readSized(name, sizeof(Record), sizeof(Record));
}

/// A text of the string table, with its placeholders filled.
template <class... Arguments>
std::string getText(std::string_view id, const Arguments&... arguments)
{
    const qnStringManager& strings = *qnStringManager::getInstance();
    if constexpr (sizeof...(arguments) == 0)
        return strings.getString(id);
    else
        return strings.formatString(id, arguments...);
}

} // namespace

qnSave::qnSave()
{
    m_config.language = qnHost::get().getLanguageCode() == "ko" ? Language::Korean : Language::English;
    overlay(m_config, readSaved(CONFIG_FILE, 0, sizeof m_config).value_or(""));
    loadLatestSeeAdTime();
    qnEngineRoot::setIdleTimerDisabled(!isEnabledIdleTimer());
}

bool qnSave::loadGame()
{
    std::optional<std::string> bytes = readRecord<qnGameProgressData>(PROGRESS_FILE);
    if (!bytes) {
        const bool damaged = qnFile::isExistFile(PROGRESS_FILE);
        m_unusableSaveInPlace = damaged;
        const std::string keptAt = clearUnusableSave().name;
        // Where no file at all is in place, a save was killed between its two renames, or the file was moved aside.
        const std::string previous = SaveFile::previousOf(PROGRESS_FILE);
        bytes = readRecord<qnGameProgressData>(previous);
        if (bytes)
            qnLogger::log(LogLevel::Error, "qnSave: the progress is read from %s", previous.c_str());
        if (damaged) {
            const char* text = bytes ? "msg_save_restored" : "msg_save_lost";
            qnEngineRoot::addMessageBox(getText(SAVE_ERROR_TITLE), getText(text, qnHost::get().getRealPath(keptAt)));
        }
    }
    if (!bytes)
        return false;
    overlay(m_progress, SaveFile::applyKey(*bytes));
    m_progress.toValueAfterLoad();
    updateTowerStat();
    updateHeroStat();
    loadExGame();
    return true;
}

SaveFile::MovedAside qnSave::clearUnusableSave()
{
    if (!m_unusableSaveInPlace)
        return {PROGRESS_FILE, {}};
    SaveFile::MovedAside moved = SaveFile::moveAside(PROGRESS_FILE);
    m_unusableSaveInPlace = static_cast<bool>(moved.error);
    return moved;
}

bool qnSave::saveGame()
{
    qnGameProgressData stored = m_progress;
    setCurrentDateData(stored.lastSaveDate);
    stored.toValueForSave();
    if (const std::error_code error = clearUnusableSave().error)
        return tellSavingFails(error);
    if (!store(PROGRESS_FILE, SaveFile::applyKey(bytesOf(stored))))
        return false;
    m_progress.lastSaveDate = stored.lastSaveDate;
    if (!saveExGame())
        return false;
    m_toldSavingFails = false;
    return true;
}

bool qnSave::store(const char* name, const std::string& bytes)
{
    const std::error_code error = SaveFile::replace(name, bytes);
    return !error || tellSavingFails(error);
}

bool qnSave::tellSavingFails(std::error_code error)
{
    if (std::exchange(m_toldSavingFails, true))
        return false;
    const auto known = std::ranges::find(SAVING_FAILURES, error.value(), &SavingFailure::error);
    const std::string reason =
        known != std::end(SAVING_FAILURES) ? getText(known->reason) : getText(OTHER_FAILURE, error.message());
    qnEngineRoot::addMessageBox(getText(SAVE_ERROR_TITLE), getText("msg_save_failed", reason));
    return false;
}

bool qnSave::loadExGame()
{
    const auto bytes = readSaved(TIMER_FILE, sizeof m_timerDates, sizeof m_timerDates);
    if (bytes)
        overlay(m_timerDates, SaveFile::applyKey(*bytes));
    return bytes.has_value();
}

bool qnSave::saveExGame()
{
    return store(TIMER_FILE, SaveFile::applyKey(bytesOf(m_timerDates)));
}

bool qnSave::saveConfig()
{
    return store(CONFIG_FILE, bytesOf(m_config));
}

std::optional<bool> qnSave::isGCSignInSuccess() const
{
    if (const auto bytes = readSaved(SIGN_IN_FILE, 1, 1))
        return bytes->front() != 0;
    if (!qnFile::isExistFile(SIGN_IN_FILE) && !qnFile::isExistFile(SaveFile::previousOf(SIGN_IN_FILE)))
        return std::nullopt;
    return false;
}

void qnSave::setGCSignIn(bool signedIn)
{
    store(SIGN_IN_FILE, bytesOf(std::uint8_t{signedIn}));
}

void qnSave::loadLatestSeeAdTime()
{
    const auto bytes = readSaved(LAST_AD_FILE, sizeof m_lastAdSeenDate, sizeof m_lastAdSeenDate);
    m_lastAdSeenDate = {};
    if (bytes)
        overlay(m_lastAdSeenDate, *bytes);
}

void qnSave::saveLatestSeeAdTime()
{
    setCurrentDateData(m_lastAdSeenDate);
    store(LAST_AD_FILE, bytesOf(m_lastAdSeenDate));
}
