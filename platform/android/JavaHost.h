/*
 * Implements the engine's host interface by forwarding to the functions of JavaCalls.h, mostly one
 * to one. A single object plays all the roles: games(), analytics() and ads() return the object
 * itself as the interface asked for. The class adds no data of its own; the registered Java
 * objects and the archive folder are globals behind those functions.
 */
#pragma once

#include "engine/host/qnHost.h"
#include "platform/android/JavaCalls.h"

namespace jni {

/// The host whose work is done by the app's Java part.
class JavaHost : public qnHost, private qnHostGames, private qnHostAnalytics, private qnHostAds {
public:
    // Reads the bytes first and asks for their size second, an order that getAssetFileSize relies
    // on.
    std::optional<std::string> readAsset(const std::string& path) override;
    bool isExistAsset(const std::string& path) override { return isExistAssetFile(path); }
    std::string getRealPath(const std::string& name) override { return jni_getRealPath(name); }
    std::string getDeviceModel() override { return jni_getDeviceModel(); }
    std::string getUUID() override { return jni_getUUID(); }
    std::string getCountryCode() override { return jni_getCountryCode(); }
    // Asks Java's Locale class directly and not a registered object, so it works as soon as the VM
    // is known.
    std::string getLanguageCode() override { return defaultLanguage(); }
    void setIdleTimerDisabled(bool disabled) override { jni_setIdleTimerDisabled(disabled); }
    // Gives STONEWHEEL_SERVER without a call into Java.
    std::string getServerAddress() override;
    int showMessageBox(const qnMessageBoxRequest& box) override;
    void scheduleNotification(const qnLocalNotification& notification) override;
    void cancelNotification(int id) override { jni_cancelNotification(id); }
    // The bases are private, so outside code can't convert a JavaHost to qnHostGames by itself.
    // Inside the class the conversion is allowed, which makes this accessor the way in; the next
    // two work alike.
    qnHostGames& games() override { return *this; }
    qnHostAnalytics& analytics() override { return *this; }
    qnHostAds& ads() override { return *this; }

private:
    void signIn() override { jni_gcSignIn(); }
    void signOut() override { jni_gcSignOut(); }
    void reportScore(std::int64_t score, const std::string& id) override { jni_gcReportScore(score, id); }
    void showLeaderboard(const std::string& id) override { jni_gcShowLeaderboard(id); }
    void submitAchievement(const std::string& id, double percent) override { jni_gcSubmitAchievement(id, percent); }
    void showAchievements() override { jni_gcShowAchievement(); }
    // The device's service speaks the device's language.
    void setLanguage(const std::string&) override {}

    void trackPage(const std::string& page, bool flag) override { jni_analyticsTrackPage(page, flag); }
    void logEvent(const std::string& name) override { jni_analyticsLogEvent(name); }
    // The two overloads reach different Java methods: with a vector, even an empty one, the event
    // goes to analyticsLogEventEx.
    void logEvent(const std::string& name, const std::vector<std::string>& parameters) override
    {
        jni_analyticsLogEventEx(name, parameters);
    }
    void logEventByType(const std::string& name, int value1, int value2, const std::string& text1,
                        const std::string& text2) override
    {
        jni_analyticsLogEventByType(name, value1, value2, text1, text2);
    }

    bool isUnityAdReady() override { return isCanshowUnityAd(); }
    void showUnityAd() override { unityShowAd(); }
    void loadAdmobAd(bool reload, const std::string& unitId) override { jni_admobLoadRequest(reload, unitId); }
    bool isAdmobAdReady(const std::string& unitId) override { return jni_isCanShowAdmobAds(unitId); }
    void showAdmobAd(const std::string& unitId) override { jni_showAdmobAds(unitId); }
};

} // namespace jni
