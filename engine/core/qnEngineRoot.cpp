/*
 * Makes the framework's singletons and sets up the director's file and font services, then answers
 * window and device questions by passing them to the director or the host. Life-cycle events all
 * go through one helper, which reaches the registered app object if there is one.
 */
#include "engine/core/qnEngineRoot.h"

#include "engine/core/qnLogger.h"
#include "engine/core/qnScreen.h"
#include "engine/core/qnStateManager.h"
#include "engine/file/qnFile.h"
#include "engine/host/qnHost.h"
#include "engine/resource/qnResourceManager.h"
#include "engine/services/qnMessageBox.h"
#include "engine/sprite/qnSpriteManager.h"
#include "engine/util/qnLib.h"
#include "engine/util/qnShowNumber.h"
#include "engine/util/qnStringHelper.h"
#include "runtime/Director.h"
#include "runtime/core/Files.h"
#include "runtime/text/Fonts.h"

/// In the order of their making.
struct qnEngineRoot::Singletons {
    // Members are built from the top down and destroyed in reverse, so the logger is there before
    // the other four and outlives them.
    qnLogger logger;
    qnLib lib;
    qnStateManager stateManager;
    qnResourceManager resourceManager;
    qnSpriteManager spriteManager;
};

qnEngineRoot::qnEngineRoot() : m_singletons(std::make_unique<Singletons>())
{
    m_singletons->logger.setLogLevel(LogLevel::All);
    // Set before the default font is named, so that packaged files asked for from here on are read
    // through qnFile.
    rt::director().files().setReader(qnFile::getAssetFileData);
    // The runtime knows no fonts of the device, so the game's own stands in for the system's.
    rt::director().fonts().setDefaultFont(TEXTURE_FONT_NAME(true));
    rt::director().fonts().setSampleLetters(FONT_SAMPLE_LETTERS);
    qnFile::setResourceRootPath("");
    resetShowNumberTick();
}

qnEngineRoot::~qnEngineRoot() = default;

CVector2<float> qnEngineRoot::getWindowSize()
{
    return rt::director().windowSize();
}

std::string qnEngineRoot::getDeviceModel()
{
    return qnHost::get().getDeviceModel();
}

std::string qnEngineRoot::getCountryCode()
{
    std::string code = qnHost::get().getCountryCode();
    // The sum is a std::string, which picks the overload that writes verbatim; a percent sign in
    // the code is printed as it stands.
    qnLogger::log(LogLevel::Debug, "country code : " + code);
    return code;
}

std::string qnEngineRoot::getUUID()
{
    return qnHost::get().getUUID();
}

void qnEngineRoot::setIdleTimerDisabled(bool disabled)
{
    qnHost::get().setIdleTimerDisabled(disabled);
}

void qnEngineRoot::addMessageBox(const std::string& title, const std::string& message, const std::string& button,
                                 qnEnginePopupListener* listener)
{
    showMessageBox(title, qnStringHelper::barsToLineBreaks(message), button, "", listener);
}

void* qnEngineRoot::getUservalue(const std::string& key) const
{
    // A lookup with find adds no entry. An inserted null would make a later setUserValue for that
    // key do nothing.
    const auto found = m_userValues.find(key);
    return found != m_userValues.end() ? found->second : nullptr;
}

void qnEngineRoot::tellMainApp(void (qnMainApp::*event)())
{
    // The reference is read once into a local pointer, so the check and the call concern the same
    // object. The event points to a virtual method, so the call reaches the app's override.
    if (qnMainApp* app = m_mainApp)
        (app->*event)();
}
