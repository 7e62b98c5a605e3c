#include "engine/core/qnEngineRoot.h"
#include "engine/core/qnLogger.h"
#include "engine/file/qnFile.h"
#include "engine/host/qnHost.h"
#include "game/data/save/SaveFile.h"
#include "game/data/save/SavePlausibility.h"
#include "game/data/save/qnSave.h"
#include "game/data/tables/qnStringManager.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

namespace {

/// A file that holds one record whole.
template <class Record>
SaveFile::Shape recordFile(const char* name)
{
    return {name, sizeof(Record), sizeof(Record)};
}
/// Overwrites as much of the record as there are bytes for.
template <class Record>
void overlay(Record& record, const std::string& bytes)
{
    static_assert(std::is_trivially_copyable_v<Record>);
    std::memcpy(static_cast<void*>(&record), bytes.data(), std::min(bytes.size(), sizeof record));
}

/// Noise or damage in a progress file of the right size, which would otherwise load as a real save.
std::optional<std::string> findProgressFault(const std::string& file)
{
    // Too big for the stack of every thread.
    const auto progress = std::make_unique<qnGameProgressData>();
    overlay(*progress, SaveFile::applyKey(file));
    progress->toValueAfterLoad();
    if (std::optional<std::string> field = findImplausibleField(*progress))
        return "its " + *field + " holds what play cannot give";
    return std::nullopt;
}

/// A shorter one changes only the bytes that it holds.
const SaveFile::Shape CONFIG_FILE{"config.qn", 0, sizeof(qnConfigData)};
const SaveFile::Shape PROGRESS_FILE{"gp.qn", sizeof(qnGameProgressData), sizeof(qnGameProgressData), findProgressFault};
const SaveFile::Shape TIMER_FILE = recordFile<qnGameProgressDataEx>("gpex.qn");
const SaveFile::Shape SIGN_IN_FILE = recordFile<std::uint8_t>("gcsign.qn");
const SaveFile::Shape LAST_AD_FILE = recordFile<qnDateData>("ast");

constexpr const char* SAVE_ERROR_TITLE = "title_save_error";
constexpr const char* SAVE_ERROR_BUTTON = "msg_ok";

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
constexpr const char* SYSTEM_MESSAGE = "msg_save_failed_system";

template <class Record>
std::string bytesOf(const Record& record)
{
    static_assert(std::is_trivially_copyable_v<Record>);
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

/// Another file that holds what the file does.
SaveFile::Shape renamed(const SaveFile::Shape& file, std::string name)
{
    SaveFile::Shape other = file;
    other.name = std::move(name);
    return other;
}

/// The file as it was before its last replacement.
SaveFile::Shape previousOf(const SaveFile::Shape& file)
{
    return renamed(file, SaveFile::previousOf(file.name));
}

/// Where no file is in place but its draft is, a save was cut off between its two renames, or in the writing. A draft
/// that reads is whole, as it was flushed before the first: it is the newest save, and takes the file's name, as the
/// save would have given it.
std::optional<std::string> readCutOffSave(const SaveFile::Shape& file)
{
    const std::string draft = SaveFile::draftOf(file.name);
    if (qnFile::isExistFile(file.name) || !qnFile::isExistFile(draft))
        return std::nullopt;
    std::optional<std::string> bytes = SaveFile::read(renamed(file, draft));
    if (!bytes)
        return std::nullopt;
    qnLogger::log(LogLevel::Error, "qnSave: a save of %s was cut off, and its draft is read", file.name.c_str());
    if (!qnFile::renameFile(draft, file.name))
        qnLogger::log(LogLevel::Error, "qnSave: cannot rename %s: %s", draft.c_str(), std::strerror(errno));
    return bytes;
}

/// Whether a small file holds a record, readable or not: it is there, or a save that was cut off between its two
/// renames has left its previous one and the new draft. One that the player has deleted holds none.
bool hasRecord(const SaveFile::Shape& file)
{
    return qnFile::isExistFile(file.name) ||
           (qnFile::isExistFile(SaveFile::draftOf(file.name)) && qnFile::isExistFile(SaveFile::previousOf(file.name)));
}

/// The content of a small file or, when it holds a record that cannot be read, of the one that it replaced.
std::optional<std::string> readSaved(const SaveFile::Shape& file)
{
    if (auto bytes = SaveFile::read(file))
        return bytes;
    if (auto bytes = readCutOffSave(file))
        return bytes;
    if (!hasRecord(file))
        return std::nullopt;
    const SaveFile::Shape previous = previousOf(file);
    auto bytes = SaveFile::read(previous);
    if (bytes)
        qnLogger::log(LogLevel::Error, "qnSave: %s is unusable, and %s is read", file.name.c_str(),
                      previous.name.c_str());
    return bytes;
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

/// In the game's language throughout, its button too.
void tellSaveTrouble(const std::string& message)
{
    qnEngineRoot::addMessageBox(getText(SAVE_ERROR_TITLE), message, getText(SAVE_ERROR_BUTTON));
}

} // namespace

qnSave::qnSave()
{
    m_config.language = qnHost::get().getLanguageCode() == "ko" ? Language::Korean : Language::English;
    overlay(m_config, readSaved(CONFIG_FILE).value_or(""));
    loadLatestSeeAdTime();
    qnEngineRoot::setIdleTimerDisabled(!isEnabledIdleTimer());
}

bool qnSave::loadGame()
{
    std::optional<std::string> bytes = SaveFile::read(PROGRESS_FILE);
    if (!bytes)
        bytes = readCutOffSave(PROGRESS_FILE);
    if (!bytes) {
        const bool damaged = qnFile::isExistFile(PROGRESS_FILE.name);
        m_unusableSaveInPlace = damaged;
        const std::string keptAt = clearUnusableSave().name;
        // Where no file at all is in place, it was moved aside, or a save was cut off before its draft was whole.
        const SaveFile::Shape previous = previousOf(PROGRESS_FILE);
        bytes = SaveFile::read(previous);
        const auto tell = [](const char* text, const auto&... names) {
            tellSaveTrouble(getText(text, qnHost::get().getRealPath(names)...));
        };
        if (bytes) {
            qnLogger::log(LogLevel::Error, "qnSave: the progress is read from %s", previous.name.c_str());
            if (damaged)
                tell("msg_save_restored", keptAt);
        } else if (qnFile::isExistFile(previous.name)) {
            // Else the second save of the new player would take its place.
            const std::string previousKeptAt = SaveFile::moveAside(previous.name).name;
            if (damaged)
                tell("msg_save_lost_both", keptAt, previousKeptAt);
            else
                tell("msg_save_lost", previousKeptAt);
        } else if (damaged) {
            tell("msg_save_lost", keptAt);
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
        return {PROGRESS_FILE.name, {}};
    SaveFile::MovedAside moved = SaveFile::moveAside(PROGRESS_FILE.name);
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

bool qnSave::store(const SaveFile::Shape& file, const std::string& bytes)
{
    const std::error_code error = SaveFile::replace(file, bytes);
    return !error || tellSavingFails(error);
}

bool qnSave::tellSavingFails(std::error_code error)
{
    if (std::exchange(m_toldSavingFails, true))
        return false;
    const auto known = std::ranges::find(SAVING_FAILURES, error.value(), &SavingFailure::error);
    if (known != std::end(SAVING_FAILURES)) {
        tellSaveTrouble(getText("msg_save_failed", getText(known->reason)));
        return false;
    }
    // The system's own words, in whatever language it speaks, stand apart after the game's.
    const std::string message = getText("msg_save_failed", getText(OTHER_FAILURE, error.value())) + "|" +
                                getText(SYSTEM_MESSAGE, error.message());
    tellSaveTrouble(message);
    return false;
}

bool qnSave::loadExGame()
{
    const auto bytes = readSaved(TIMER_FILE);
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
    if (const auto bytes = readSaved(SIGN_IN_FILE))
        return bytes->front() != 0;
    // A record that cannot be read is a sign-in that failed.
    if (hasRecord(SIGN_IN_FILE))
        return false;
    return std::nullopt;
}

void qnSave::setGCSignIn(bool signedIn)
{
    store(SIGN_IN_FILE, bytesOf(std::uint8_t{signedIn}));
}

void qnSave::loadLatestSeeAdTime()
{
    const auto bytes = readSaved(LAST_AD_FILE);
    m_lastAdSeenDate = {};
    if (bytes)
        overlay(m_lastAdSeenDate, *bytes);
}

void qnSave::saveLatestSeeAdTime()
{
    setCurrentDateData(m_lastAdSeenDate);
    store(LAST_AD_FILE, bytesOf(m_lastAdSeenDate));
}
