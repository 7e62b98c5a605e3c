#pragma once

#include "engine/core/qnSingleton.h"
#include "engine/core/qnTypes.h"
#include "runtime/core/Ref.h"

#include <map>
#include <memory>
#include <string>

class qnEnginePopupListener;

/// Hears the app's life cycle as the platform reports it.
class qnMainApp : public rt::Watchable {
public:
    virtual ~qnMainApp() = default;
    virtual void onPause() = 0;
    virtual void onResume() = 0;
    virtual void onStop() = 0;
    virtual void onStart() = 0;
};

/// The first singleton made. It owns the framework's other singletons, has the runtime read its files through the
/// host, and answers for the window and the device. The host and the director outlive it.
class qnEngineRoot : public qnSingleton<qnEngineRoot> {
public:
    qnEngineRoot();
    ~qnEngineRoot();

    /// In points.
    static CVector2<float> getWindowSize();

    /// The host sets these, possibly before the root is made.
    static void setVersion(std::string version) { m_version = std::move(version); }
    static void setVersionString(std::string name) { m_versionString = std::move(name); }
    static void setGCMID(std::string id) { m_gcmId = std::move(id); }
    static const std::string& getVersion() { return m_version; }
    static const std::string& getVersionString() { return m_versionString; }

    static std::string getDeviceModel();
    static std::string getCountryCode();
    static std::string getUUID();
    /// True keeps the screen on.
    static void setIdleTimerDisabled(bool disabled);

    /// A message box of the platform with one button. A "|" in the message breaks the line.
    static void addMessageBox(const std::string& title, const std::string& message, const std::string& button = "OK",
                              qnEnginePopupListener* listener = nullptr);

    /// Keeps a pointer that it does not own. A key that is already there keeps its first pointer.
    void setUserValue(const std::string& key, void* pointer) { m_userValues.try_emplace(key, pointer); }
    /// Null for an unknown key.
    void* getUservalue(const std::string& key) const;
    void removeUserValue(const std::string& key) { m_userValues.erase(key); }

    /// Not owned. There is none at the start, and then the four calls below have no effect.
    void setMainApp(qnMainApp* app) { m_mainApp = app; }
    void onPause() { tellMainApp(&qnMainApp::onPause); }
    void onResume() { tellMainApp(&qnMainApp::onResume); }
    void onStop() { tellMainApp(&qnMainApp::onStop); }
    void onStart() { tellMainApp(&qnMainApp::onStart); }

private:
    struct Singletons;

    void tellMainApp(void (qnMainApp::*event)());

    static inline std::string m_version;
    static inline std::string m_versionString;
    static inline std::string m_gcmId;

    rt::WeakRef<qnMainApp> m_mainApp;
    std::map<std::string, void*> m_userValues;
    std::unique_ptr<Singletons> m_singletons;
};
