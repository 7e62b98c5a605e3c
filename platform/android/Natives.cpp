// The static native methods of the Java class org.stonewheel.pelmJNI. Java may call them on any of its threads.

#include "engine/core/qnEngineRoot.h"
#include "engine/host/qnHostCallbacks.h"
#include "platform/android/JavaHost.h"
#include "runtime/core/Log.h"
#include "runtime/core/Post.h"

namespace {

// Stays empty until JNI_OnLoad, so no host is built during static initialization.
std::optional<jni::JavaHost> g_javaHost;

void postToEngineRoot(void (qnEngineRoot::*hook)())
{
    rt::post([hook] {
        // The instance is looked up when the task runs, not when it is posted. If there is no root
        // at that moment, the event is dropped.
        if (qnEngineRoot* root = qnEngineRoot::getInstance())
            (root->*hook)();
    });
}

} // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    // The VM comes first, because without it every LocalFrame has a null environment and the host
    // could not reach Java.
    jni::setJavaVm(vm);
    g_javaHost.emplace();
    return JNI_VERSION_1_6;
}

// Java finds a native method by its exported name: nativeOnPause becomes
// Java_org_stonewheel_pelmJNI_nativeOnPause. extern "C" keeps that name unmangled, and renaming
// the Java class or package means changing this prefix.
#define NATIVE(name) extern "C" JNIEXPORT void JNICALL Java_org_stonewheel_pelmJNI_##name

NATIVE(nativeSetVersion)(JNIEnv* env, jclass, jstring version)
{
    // The jstring is valid only during this call, so its text is copied into a std::string here. A
    // null version becomes empty text.
    qnEngineRoot::setVersion(jni::toText(env, version));
}

NATIVE(nativeSetVersionString)(JNIEnv* env, jclass, jstring version)
{
    qnEngineRoot::setVersionString(jni::toText(env, version));
}

NATIVE(nativeSetGCMID)(JNIEnv* env, jclass, jstring id)
{
    qnEngineRoot::setGCMID(jni::toText(env, id));
}

NATIVE(nativeSetArchiveDir)(JNIEnv* env, jclass, jstring folder)
{
    // Replaces the folder that later jni_getRealPath calls use; paths already handed out keep the
    // old one.
    jni_setArchiveDir(jni::toText(env, folder));
}

NATIVE(nativeSetAndroidFile)(JNIEnv* env, jclass, jobject reader)
{
    rt::log(rt::LogPriority::Info, "nativeSetAndroidFile");
    if (!qnAndroidFileObj.registerObject(env, reader))
        rt::log(rt::LogPriority::Error, "ERROR: qnAndroidFileClass == NULL");
}

NATIVE(nativeSetOesRoot)(JNIEnv* env, jclass, jobject platform)
{
    // Passing null drops the earlier object, and its wrappers go back to empty results. The same
    // holds for the other registrations.
    qnOesRootObj.registerObject(env, platform);
}

NATIVE(nativeSetAnalytics)(JNIEnv* env, jclass, jobject analytics)
{
    qnAnalyticsObj.registerObject(env, analytics);
}

NATIVE(nativeSetUnityAdManager)(JNIEnv* env, jclass, jobject manager)
{
    qnUnityAdsObj.registerObject(env, manager);
}

NATIVE(nativeSetAdmobManager)(JNIEnv* env, jclass, jobject manager)
{
    qnAdmobObj.registerObject(env, manager);
}

NATIVE(processGameCenterAuth)(JNIEnv*, jclass, jint result)
{
    postGameCenterAuth(result);
}

NATIVE(nativeOnClickDialogBox)(JNIEnv*, jclass, jint dialogId, jint button)
{
    // Carries Java's dialog id, the kind of number that jni_showMessageBox returns, so that a
    // click can be matched with its box.
    postDialogClick(dialogId, button);
}

NATIVE(nativeOnVideoCompleted)(JNIEnv* env, jclass, jstring placement, jboolean skipped)
{
    // The placement is converted before posting, since a task run later could not use the local
    // reference.
    postUnityVideoCompleted(jni::toText(env, placement), skipped);
}

NATIVE(nativeOnAdmobVideoCompleted)(JNIEnv* env, jclass, jstring unitId, jint amount)
{
    postAdmobVideoCompleted(jni::toText(env, unitId), amount);
}

NATIVE(nativeOnAdmobVideoClosed)(JNIEnv*, jclass)
{
    // Carries no unit id, unlike the completion above.
    postAdmobVideoClosed();
}

NATIVE(nativeOnPause)(JNIEnv*, jclass)
{
    // Hands over a member function pointer, and the root to call it on is chosen later.
    postToEngineRoot(&qnEngineRoot::onPause);
}

NATIVE(nativeOnStop)(JNIEnv*, jclass)
{
    postToEngineRoot(&qnEngineRoot::onStop);
}

NATIVE(nativeOnStart)(JNIEnv*, jclass)
{
    postToEngineRoot(&qnEngineRoot::onStart);
}

// Networks that the game does not use. The Java part may call these, with any arguments, to no effect.
// clang-format off
NATIVE(nativeSetAdManager)(JNIEnv*, jclass) {}
// The empty body still matters: calling a native method that has no exported function throws
// UnsatisfiedLinkError in Java.
NATIVE(nativeSetVungleAdManager)(JNIEnv*, jclass) {}
NATIVE(nativeOnVungleVideoCompleted)(JNIEnv*, jclass) {}
NATIVE(nativeOnVungleonAdStart)(JNIEnv*, jclass) {}
NATIVE(nativeSetFacebookManager)(JNIEnv*, jclass) {}
NATIVE(nativechangeLoginState)(JNIEnv*, jclass) {}
NATIVE(nativeupdateLoginInfo)(JNIEnv*, jclass) {}
NATIVE(nativeSetAdColony)(JNIEnv*, jclass) {}
NATIVE(nativeOnAdColonyVideoCompleted)(JNIEnv*, jclass) {}
NATIVE(nativeSetApplovinManager)(JNIEnv*, jclass) {}
NATIVE(nativeOnApplovinVideoCompleted)(JNIEnv*, jclass) {}
NATIVE(nativeOnApplovinVideoClosed)(JNIEnv*, jclass) {}
NATIVE(nativeOnApplovinMaxRewardUserForAd)(JNIEnv*, jclass) {}
NATIVE(nativeOnApplovinMaxDidHide)(JNIEnv*, jclass) {}
NATIVE(nativeSetTapjoyManager)(JNIEnv*, jclass) {}
NATIVE(nativeSetTapjoyInitSDKSuccess)(JNIEnv*, jclass) {}
NATIVE(nativeOnTapjoyDidRequestReward)(JNIEnv*, jclass) {}
NATIVE(nativeOnTapjoyDidRequestCurrency)(JNIEnv*, jclass) {}
NATIVE(nativeOnTapjoyUpdateCurrency)(JNIEnv*, jclass) {}
// The spelling is part of the link, so it must match the Java declaration letter for letter.
NATIVE(nativeOnTapjoyContentDidDisppear)(JNIEnv*, jclass) {}
NATIVE(nativeSetKochavaManager)(JNIEnv*, jclass) {}
NATIVE(nativeSetAppsFlyerManager)(JNIEnv*, jclass) {}
// clang-format on
