/*
 * Offers the Java part to the rest of the program as plain functions, so callers handle no JNI
 * types. Natives.cpp registers the objects and sets the archive folder, and JavaHost forwards to
 * the functions. A call that fails comes back as an empty value of its type.
 */
#pragma once

#include "platform/android/JavaObject.h"

// The five objects of the Java part, and a function for each Java method that the game calls.

extern jni::JavaObject qnAndroidFileObj;
// External linkage lets Natives.cpp register the very objects that the method tables in
// JavaCalls.cpp refer to.
extern jni::JavaObject qnOesRootObj;
extern jni::JavaObject qnAnalyticsObj;
extern jni::JavaObject qnUnityAdsObj;
extern jni::JavaObject qnAdmobObj;

// Must come before the first jni_getRealPath, which otherwise puts names directly under "/".
void jni_setArchiveDir(std::string folder);
std::string jni_getRealPath(const std::string& name);

std::optional<std::string> getAssetsFile(const std::string& path);
/// The size in bytes of the file that getAssetsFile has just read.
int getAssetFileSize();
bool isExistAssetFile(const std::string& path);

/// Returns Java's dialog id.
int jni_showMessageBox(const std::string& title, const std::string& message, const std::string& button1,
                       const std::string& button2);
// Empty text means that Java returned null or an empty string, or that the call failed.
std::string jni_getDeviceModel();
std::string jni_getUUID();
std::string jni_getCountryCode();
void jni_scheduleNotificationWithItem(int id, const std::string& title, const std::string& message,
                                      const std::string& action, int delaySeconds);
void jni_cancelNotification(int id);
void jni_setIdleTimerDisabled(bool disabled);

void jni_gcReportScore(std::int64_t score, const std::string& leaderboardId);
void jni_gcShowLeaderboard(const std::string& leaderboardId);
void jni_gcShowAchievement();
void jni_gcSubmitAchievement(const std::string& achievementId, double percent);
void jni_gcSignIn();
void jni_gcSignOut();

void jni_analyticsTrackPage(const std::string& page, bool flag);
void jni_analyticsLogEvent(const std::string& name);
void jni_analyticsLogEventEx(const std::string& name, const std::vector<std::string>& parameters);
void jni_analyticsLogEventByType(const std::string& name, int value1, int value2, const std::string& text1,
                                 const std::string& text2);

void unityShowAd();
// False until the ads object is registered, so a caller that asks first simply finds no ad.
bool isCanshowUnityAd();

void jni_showAdmobAds(const std::string& unitId);
bool jni_isCanShowAdmobAds(const std::string& unitId);
void jni_admobLoadRequest(bool reload, const std::string& unitId);
