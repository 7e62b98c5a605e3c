#pragma once

#include "engine/host/qnHostServices.h"

#include <optional>
#include <string>

class qnAdmobManagerListener;
class qnGameCenterListener;
class qnUnityAdsManagerListener;

/// What the engine's service facades remember between calls. It is kept with the host so that it ends with it.
struct qnServiceState {
    /// Listener slots: not owned, and emptied by the listener's destructor. An empty slot means nobody is told.
    qnGameCenterListener* gameCenterListener = nullptr;
    qnUnityAdsManagerListener* unityAdsListener = nullptr;
    qnAdmobManagerListener* admobListener = nullptr;

    bool useAnalytics = true;
    std::string analyticsTag;
};

/// A local notification. Scheduling an id again replaces the earlier one.
struct qnLocalNotification {
    int id = 0;
    std::string title;
    std::string message;
    std::string action;
    int delaySeconds = 0;

    bool operator==(const qnLocalNotification&) const = default;
};

/// A message box of the platform. An empty second button is left out.
struct qnMessageBoxRequest {
    std::string title;
    std::string message;
    std::string button1;
    std::string button2;

    bool operator==(const qnMessageBoxRequest&) const = default;
};

/// Everything the game needs from the platform under it. A host is the current one from its construction to its
/// destruction, and outlives the engine. It is called on the game thread, with UTF-8 texts, and answers through
/// the functions of qnHostCallbacks.h.
class qnHost {
public:
    qnHost(const qnHost&) = delete;
    qnHost& operator=(const qnHost&) = delete;
    virtual ~qnHost();

    /// The current host; there must be one.
    static qnHost& get();
    /// The current host, or null.
    static qnHost* find();

    /// The whole content of a packaged file, or nothing when it is missing.
    virtual std::optional<std::string> readAsset(const std::string& path) = 0;
    virtual bool isExistAsset(const std::string& path) = 0;
    /// The path of a file in the writable folder.
    virtual std::string getRealPath(const std::string& name) = 0;

    virtual std::string getDeviceModel() = 0;
    virtual std::string getUUID() = 0;
    /// Two capital letters, such as "KR"; empty when unknown.
    virtual std::string getCountryCode() = 0;
    /// Two small letters, such as "ko"; empty when unknown.
    virtual std::string getLanguageCode() = 0;
    /// True keeps the screen on.
    virtual void setIdleTimerDisabled(bool disabled) = 0;

    /// Scheme and host of the maker's server, with no closing slash. Empty means that nothing is sent.
    virtual std::string getServerAddress() = 0;

    /// Opens the box without waiting for its answer, and returns its dialog id.
    virtual int showMessageBox(const qnMessageBoxRequest& box) = 0;

    virtual void scheduleNotification(const qnLocalNotification& notification) = 0;
    virtual void cancelNotification(int id) = 0;

    virtual qnHostGames& games() = 0;
    virtual qnHostAnalytics& analytics() = 0;
    virtual qnHostAds& ads() = 0;

    qnServiceState& serviceState() { return m_serviceState; }

protected:
    qnHost();

private:
    qnServiceState m_serviceState;
};
