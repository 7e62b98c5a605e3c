#include "engine/core/qnEngineRoot.h"
#include "engine/file/qnFile.h"
#include "engine/host/qnHost.h"
#include "game/data/save/SaveFile.h"
#include "game/data/save/qnSave.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* CONFIG_FILE = "config.qn";
constexpr const char* PROGRESS_FILE = "gp.qn";
constexpr const char* TIMER_FILE = "gpex.qn";
constexpr const char* SIGN_IN_FILE = "gcsign.qn";
constexpr const char* LAST_AD_FILE = "ast";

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

/// A file that is too short counts as missing.
template <class Record>
bool readEnciphered(const char* name, Record& record)
{
    const auto bytes = SaveFile::read(name);
    if (!bytes || bytes->size() < sizeof record)
        return false;
    overlay(record, SaveFile::applyKey(*bytes));
    return true;
}

} // namespace

qnSave::qnSave()
{
    m_config.language = qnHost::get().getLanguageCode() == "ko" ? Language::Korean : Language::English;
    overlay(m_config, SaveFile::read(CONFIG_FILE).value_or(""));
    loadLatestSeeAdTime();
    qnEngineRoot::setIdleTimerDisabled(!isEnabledIdleTimer());
}

bool qnSave::loadGame()
{
    if (!readEnciphered(PROGRESS_FILE, m_progress)) {
        m_unusableSaveInPlace = qnFile::isExistFile(PROGRESS_FILE);
        clearUnusableSave();
        return false;
    }
    m_progress.toValueAfterLoad();
    updateTowerStat();
    updateHeroStat();
    loadExGame();
    return true;
}

bool qnSave::clearUnusableSave()
{
    if (m_unusableSaveInPlace && SaveFile::moveAside(PROGRESS_FILE))
        m_unusableSaveInPlace = false;
    return !m_unusableSaveInPlace;
}

bool qnSave::saveGame()
{
    qnGameProgressData stored = m_progress;
    setCurrentDateData(stored.lastSaveDate);
    stored.toValueForSave();
    if (!clearUnusableSave() || !SaveFile::replace(PROGRESS_FILE, SaveFile::applyKey(bytesOf(stored))))
        return false;
    m_progress.lastSaveDate = stored.lastSaveDate;
    return saveExGame();
}

bool qnSave::loadExGame()
{
    return readEnciphered(TIMER_FILE, m_timerDates);
}

bool qnSave::saveExGame()
{
    return SaveFile::replace(TIMER_FILE, SaveFile::applyKey(bytesOf(m_timerDates)));
}

bool qnSave::saveConfig()
{
    return SaveFile::replace(CONFIG_FILE, bytesOf(m_config));
}

std::optional<bool> qnSave::isGCSignInSuccess() const
{
    if (!qnFile::isExistFile(SIGN_IN_FILE))
        return std::nullopt;
    qnFile file;
    return file.rOpenF(SIGN_IN_FILE) && file.readBool();
}

void qnSave::setGCSignIn(bool signedIn)
{
    SaveFile::replace(SIGN_IN_FILE, bytesOf(std::uint8_t{signedIn}));
}

void qnSave::loadLatestSeeAdTime()
{
    qnFile file;
    if (!file.rOpenF(LAST_AD_FILE) || !file.read(&m_lastAdSeenDate, sizeof m_lastAdSeenDate))
        m_lastAdSeenDate = {};
}

void qnSave::saveLatestSeeAdTime()
{
    setCurrentDateData(m_lastAdSeenDate);
    SaveFile::replace(LAST_AD_FILE, bytesOf(m_lastAdSeenDate));
}
