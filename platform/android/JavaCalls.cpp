/*
 * Calls the app's Java part through five global JavaObjects and a JavaMethod for each Java method
 * in use. A JavaMethod adds itself to its object when constructed, so registering the Java object
 * fills in the ids of its methods. A wrapper function then hands its arguments to call(), which
 * turns them into Java values, makes the call and converts the result. Until an object is
 * registered, its wrappers give false, 0, empty text or nothing. The archive folder is kept here
 * too and needs no call into Java.
 */
#include "platform/android/JavaCalls.h"

using jni::JavaMethod;
using jni::JavaObject;

// The objects must stay above the methods: globals in one source file are constructed from top to
// bottom, and the constructor of a JavaMethod pushes into the vector of its JavaObject.
JavaObject qnAndroidFileObj;
// These methods have no JavaMethod. Registration looks them up only to log those that the Java
// class lacks and keeps no id, so calling one from C++ first needs a JavaMethod below.
JavaObject qnOesRootObj({
    {"openUrl", "(Ljava/lang/String;)V"},
    {"vibrate", "()V"},
    {"getDeviceID", "()Ljava/lang/String;"},
    {"getDeviceName", "()Ljava/lang/String;"},
    {"getPhoneNumber", "()Ljava/lang/String;"},
    {"getNetworkOperatorName", "()Ljava/lang/String;"},
    {"gcGetPlayerId", "()Ljava/lang/String;"},
    {"getAvailMem", "()J"},
    {"getTotalMem", "()J"},
    {"getAndroidOsVersion", "()I"},
    {"getNetworkStatus", "()I"},
    {"getSDKVersion", "()I"},
    {"isTablet", "()Z"},
    {"gcIsSignedIn", "()Z"},
    {"connectHttpServerAndReceiveStringViaGet", "(Ljava/lang/String;Z)Ljava/lang/String;"},
    {"connectHttpServerAndReceiveStringViaPost", "(Ljava/lang/String;Ljava/lang/String;Z)Ljava/lang/String;"},
    {"downloadFileFromUrlWrapper", "(Ljava/lang/String;Ljava/lang/String;)Z"},
    {"cancelAllNotification", "()V"},
    {"gc", "()V"},
    {"getSystemVolume", "()F"},
    {"setSystemVolume", "(F)V"},
    {"showToast", "(Ljava/lang/String;I)V"},
});
// analyticsTrackPage stays idle: jni_analyticsTrackPage calls analyticsTrackPage2, whose signature
// has an extra boolean.
JavaObject qnAnalyticsObj({
    {"analyticsTrackPage", "(Ljava/lang/String;)V"},
    {"analyticsTrackEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V"},
    {"analyticsBuyItem", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ID)V"},
    {"analyticsDispath", "()V"},
});
JavaObject qnUnityAdsObj;
JavaObject qnAdmobObj;

namespace {

// The signature must agree with the Java declaration: here one String goes in and a byte array,
// [B, comes out. The compiler can't check it; a mismatch shows at registration, when the lookup
// fails and is logged.
JavaMethod qnAndroidFileObj_getFileData(qnAndroidFileObj, "getFileData", "(Ljava/lang/String;)[B");
JavaMethod qnAndroidFileObj_getFileSize(qnAndroidFileObj, "getFileSize", "()I");
JavaMethod qnAndroidFileObj_isExistAssetFile(qnAndroidFileObj, "isExistAssetFile", "(Ljava/lang/String;)Z");

// call() doesn't compare its arguments with this signature. Their C++ types decide how each is
// packed, so the four Strings need four std::string arguments, and call<int> matches the final I.
JavaMethod qnOesRoot_showMessageBox(qnOesRootObj, "showMessageBox",
                                    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)I");
JavaMethod qnOesRoot_getDeviceModel(qnOesRootObj, "getDeviceModel", "()Ljava/lang/String;");
JavaMethod qnOesRoot_getUUID(qnOesRootObj, "getUUID", "()Ljava/lang/String;");
JavaMethod qnOesRoot_getCountryCode(qnOesRootObj, "getCountryCode", "()Ljava/lang/String;");
JavaMethod qnOesRoot_scheduleNotificationWithItem(qnOesRootObj, "scheduleNotificationWithItem",
                                                  "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V");
JavaMethod qnOesRoot_cancelNotification(qnOesRootObj, "cancelNotification", "(I)V");
JavaMethod qnOesRoot_setIdleTimerDisabled(qnOesRootObj, "setIdleTimerDisabled", "(Z)V");
// J is Java's 64-bit long, so the score must reach call() as std::int64_t; a plain int would be
// packed as a 32-bit value.
JavaMethod qnOesRoot_gcReportScore(qnOesRootObj, "gcReportScore", "(JLjava/lang/String;)V");
JavaMethod qnOesRoot_gcShowLeaderboard(qnOesRootObj, "gcShowLeaderboard", "(Ljava/lang/String;)V");
JavaMethod qnOesRoot_gcShowAchievement(qnOesRootObj, "gcShowAchievement", "()V");
JavaMethod qnOesRoot_gcSubmitAchievement(qnOesRootObj, "gcSubmitAchievement", "(Ljava/lang/String;D)V");
JavaMethod qnOesRoot_gcSignIn(qnOesRootObj, "gcSignIn", "()V");
JavaMethod qnOesRoot_gcSignOut(qnOesRootObj, "gcSignOut", "()V");

JavaMethod qnAnalytics_analyticsTrackPage2(qnAnalyticsObj, "analyticsTrackPage2", "(Ljava/lang/String;Z)V");
JavaMethod qnAnalytics_analyticsLogEvent(qnAnalyticsObj, "analyticsLogEvent", "(Ljava/lang/String;)V");
JavaMethod qnAnalytics_analyticsLogEventEx(qnAnalyticsObj, "analyticsLogEventEx",
                                           "(Ljava/lang/String;[Ljava/lang/String;)V");
JavaMethod qnAnalytics_analyticsLogEventByType(qnAnalyticsObj, "analyticsLogEventByType",
                                               "(Ljava/lang/String;IILjava/lang/String;Ljava/lang/String;)V");

JavaMethod qnUnityAdsObj_showAd(qnUnityAdsObj, "showAd", "()V");
JavaMethod qnUnityAdsObj_isCanShowAd(qnUnityAdsObj, "isCanShowAd", "()Z");

JavaMethod qnAdmob_showAdmobAds(qnAdmobObj, "showAdmobAds", "(Ljava/lang/String;)V");
JavaMethod qnAdmob_isCanShowAdmobAds(qnAdmobObj, "isCanShowAdmobAds", "(Ljava/lang/String;)Z");
JavaMethod qnAdmob_admobLoadRequest(qnAdmobObj, "admobLoadRequest", "(ZLjava/lang/String;)V");

// Empty until Java calls nativeSetArchiveDir.
std::string g_archiveDir;

} // namespace

void jni_setArchiveDir(std::string folder)
{
    g_archiveDir = std::move(folder);
}

std::string jni_getRealPath(const std::string& name)
{
    // The slash is added whatever the folder ends with: "/data/app" and "save.dat" give
    // "/data/app/save.dat".
    return g_archiveDir + "/" + name;
}

// Gives std::nullopt when Java returns null, the call throws or no reader is registered. A
// zero-length array gives an empty string instead, so an empty asset differs from an absent one.
std::optional<std::string> getAssetsFile(const std::string& path)
{
    return qnAndroidFileObj_getFileData.call<JavaMethod::Bytes>(path);
}

int getAssetFileSize()
{
    // The call names no file, so no other read may come between it and its getAssetsFile.
    // JavaHost::readAsset cuts the bytes to this size: 100 for an array of 128 keeps the first
    // 100.
    return qnAndroidFileObj_getFileSize.call<int>();
}

bool isExistAssetFile(const std::string& path)
{
    // Also false when no reader is registered or the call throws.
    return qnAndroidFileObj_isExistAssetFile.call<bool>(path);
}

int jni_showMessageBox(const std::string& title, const std::string& message, const std::string& button1,
                       const std::string& button2)
{
    return qnOesRoot_showMessageBox.call<int>(title, message, button1, button2);
}

std::string jni_getDeviceModel()
{
    return qnOesRoot_getDeviceModel.call<std::string>();
}

std::string jni_getUUID()
{
    return qnOesRoot_getUUID.call<std::string>();
}

std::string jni_getCountryCode()
{
    return qnOesRoot_getCountryCode.call<std::string>();
}

// The order of the arguments is that of the signature: an int, three Strings, an int. Swapping two
// texts would still compile.
void jni_scheduleNotificationWithItem(int id, const std::string& title, const std::string& message,
                                      const std::string& action, int delaySeconds)
{
    qnOesRoot_scheduleNotificationWithItem.call(id, title, message, action, delaySeconds);
}

void jni_cancelNotification(int id)
{
    qnOesRoot_cancelNotification.call(id);
}

void jni_setIdleTimerDisabled(bool disabled)
{
    qnOesRoot_setIdleTimerDisabled.call(disabled);
}

void jni_gcReportScore(std::int64_t score, const std::string& leaderboardId)
{
    qnOesRoot_gcReportScore.call(score, leaderboardId);
}

void jni_gcShowLeaderboard(const std::string& leaderboardId)
{
    qnOesRoot_gcShowLeaderboard.call(leaderboardId);
}

void jni_gcShowAchievement()
{
    qnOesRoot_gcShowAchievement.call();
}

void jni_gcSubmitAchievement(const std::string& achievementId, double percent)
{
    qnOesRoot_gcSubmitAchievement.call(achievementId, percent);
}

void jni_gcSignIn()
{
    qnOesRoot_gcSignIn.call();
}

void jni_gcSignOut()
{
    qnOesRoot_gcSignOut.call();
}

void jni_analyticsTrackPage(const std::string& page, bool flag)
{
    qnAnalytics_analyticsTrackPage2.call(page, flag);
}

void jni_analyticsLogEvent(const std::string& name)
{
    qnAnalytics_analyticsLogEvent.call(name);
}

void jni_analyticsLogEventEx(const std::string& name, const std::vector<std::string>& parameters)
{
    // The vector becomes a Java String array; an empty vector arrives as an array of length 0, not
    // as null.
    qnAnalytics_analyticsLogEventEx.call(name, parameters);
}

void jni_analyticsLogEventByType(const std::string& name, int value1, int value2, const std::string& text1,
                                 const std::string& text2)
{
    qnAnalytics_analyticsLogEventByType.call(name, value1, value2, text1, text2);
}

void unityShowAd()
{
    // With no result to return, a missing method or an exception shows only in the log, and a call
    // before registration leaves no trace at all.
    qnUnityAdsObj_showAd.call();
}

bool isCanshowUnityAd()
{
    return qnUnityAdsObj_isCanShowAd.call<bool>();
}

void jni_showAdmobAds(const std::string& unitId)
{
    qnAdmob_showAdmobAds.call(unitId);
}

bool jni_isCanShowAdmobAds(const std::string& unitId)
{
    return qnAdmob_isCanShowAdmobAds.call<bool>(unitId);
}

void jni_admobLoadRequest(bool reload, const std::string& unitId)
{
    qnAdmob_admobLoadRequest.call(reload, unitId);
}
