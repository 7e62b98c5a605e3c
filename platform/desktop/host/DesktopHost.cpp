/*
 * Answers the engine's host calls from local folders, and keeps what needs the user's session
 * until serve() hands it to a Shell. Keep-awake requests, message boxes and notifications wait in
 * members meanwhile. The data folder is built before the device id and the records, since both are
 * files in it.
 */
#include "platform/desktop/host/DesktopHost.h"

#include "engine/core/qnEngineRoot.h"
#include "engine/host/qnHostCallbacks.h"
#include "platform/desktop/WholeFile.h"
#include "platform/desktop/host/Shell.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"

#include <random>
#include <utility>

namespace desktop {
namespace {

constexpr const char* DEVICE_ID_FILE = "device-id";
constexpr const char* RECORDS_FILE = "records.txt";
constexpr std::size_t DEVICE_ID_LENGTH = 16;
constexpr std::string_view HEX_DIGITS = "0123456789abcdef";

// Takes the stored id only when it is exactly 16 lowercase hex digits. A missing, longer or
// altered file leads to a new id, which overwrites it.
std::string loadOrMakeDeviceId(const std::string& file)
{
    std::string id = readWholeFile(file, DEVICE_ID_LENGTH).value_or("");
    if (id.size() == DEVICE_ID_LENGTH && id.find_first_not_of(HEX_DIGITS) == std::string::npos)
        return id;

    // Not the game's generator, which may be seeded alike on two machines.
    std::random_device entropy;
    id.resize(DEVICE_ID_LENGTH);
    for (char& digit : id)
        digit = HEX_DIGITS[entropy() % HEX_DIGITS.size()];
    // After a failed write the new id still serves this run, but the next start finds no valid
    // file and makes another.
    if (!replaceWholeFile(file, id))
        rt::log(rt::LogPriority::Error, "Cannot write " + file);
    return id;
}

} // namespace

DesktopHost::DesktopHost(const HostSettings& settings)
    : m_assets(settings.assetFolder.empty() ? defaultAssetFolder() : settings.assetFolder),
      m_data(settings.dataFolder.empty() ? defaultDataFolder() : settings.dataFolder), m_locale(settings.locale),
      m_serverAddress(settings.serverAddress), m_uuid(loadOrMakeDeviceId(m_data.pathOf(DEVICE_ID_FILE))),
      m_games(m_data.pathOf(RECORDS_FILE), m_locale.language)
{
    while (m_serverAddress.ends_with('/'))
        m_serverAddress.pop_back();
    qnEngineRoot::setVersion(STONEWHEEL_VERSION);
    qnEngineRoot::setVersionString(STONEWHEEL_VERSION);
}

void DesktopHost::serve(Shell& shell)
{
    if (const std::optional<bool> awake = std::exchange(m_keepAwakeRequest, std::nullopt))
        shell.keepScreenAwake(*awake);

    // The exchange empties the member first, so a box requested while these are answered joins a
    // fresh map and waits for the next call.
    for (const auto& [dialogId, box] : std::exchange(m_waitingBoxes, {}))
        postDialogClick(dialogId, shell.runMessageBox(box));

    const std::int64_t now = rt::Clock::nowSeconds();
    for (auto entry = m_notifications.begin(); entry != m_notifications.end();) {
        // entry++ steps past the node before extract() takes it out of the map, so the iterator
        // stays valid.
        if (entry->second.dueSeconds <= now)
            shell.showNotification(m_notifications.extract(entry++).mapped().content);
        else
            ++entry;
    }
}

int DesktopHost::showMessageBox(const qnMessageBoxRequest& box)
{
    m_waitingBoxes[++m_lastDialogId] = box;
    return m_lastDialogId;
}

void DesktopHost::scheduleNotification(const qnLocalNotification& notification)
{
    // An id that is already scheduled gets the new content, and its delay starts over.
    m_notifications[notification.id] = {notification, rt::Clock::nowSeconds() + notification.delaySeconds};
}

} // namespace desktop
