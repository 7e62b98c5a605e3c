#pragma once

#include "engine/host/qnHost.h"
#include "platform/desktop/host/Environment.h"
#include "platform/desktop/host/Folders.h"
#include "platform/desktop/host/LocalGames.h"
#include "platform/desktop/host/OfflineServices.h"

#include <map>

namespace desktop {

class Shell;

struct HostSettings {
    std::filesystem::path assetFolder; ///< Empty for defaultAssetFolder().
    std::filesystem::path dataFolder;  ///< Empty for defaultDataFolder().
    std::string serverAddress;
    Locale locale;
};

/// The host of a Linux desktop.
class DesktopHost : public qnHost {
public:
    /// Throws a StartFailure when the assets are missing or the writable folder cannot be had.
    explicit DesktopHost(const HostSettings& settings);

    /// Shows the message boxes that wait and the notifications that are due. Call it between frames.
    void serve(Shell& shell);

    std::optional<std::string> readAsset(const std::string& path) override { return m_assets.read(path); }
    bool isExistAsset(const std::string& path) override { return m_assets.contains(path); }
    std::string getRealPath(const std::string& name) override { return m_data.pathOf(name); }
    std::string getDeviceModel() override { return machineModel(); }
    std::string getUUID() override { return m_uuid; }
    std::string getCountryCode() override { return m_locale.country; }
    std::string getLanguageCode() override { return m_locale.language; }
    void setIdleTimerDisabled(bool disabled) override { m_keepAwakeRequest = disabled; }
    std::string getServerAddress() override { return m_serverAddress; }
    int showMessageBox(const qnMessageBoxRequest& box) override;
    void scheduleNotification(const qnLocalNotification& notification) override;
    void cancelNotification(int id) override { m_notifications.erase(id); }
    qnHostGames& games() override { return m_games; }
    qnHostAnalytics& analytics() override { return m_analytics; }
    InstantAds& ads() override { return m_ads; }

private:
    struct ScheduledNotification {
        qnLocalNotification content;
        std::int64_t dueSeconds;
    };

    AssetFolder m_assets;
    DataFolder m_data;
    Locale m_locale;
    std::string m_serverAddress;
    std::string m_uuid;

    LocalGames m_games;
    LogAnalytics m_analytics;
    InstantAds m_ads;

    std::optional<bool> m_keepAwakeRequest;
    int m_lastDialogId = 0;
    std::map<int, qnMessageBoxRequest> m_waitingBoxes;
    std::map<int, ScheduledNotification> m_notifications;
};

} // namespace desktop
