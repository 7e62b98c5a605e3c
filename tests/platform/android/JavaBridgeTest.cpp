/*
 * Runs the native side of the Android bridge against a real JVM inside the test process, with a
 * Java class playing the platform. Calls from the game are noted by that class and compared as
 * text, while callbacks from Java are gathered in a list once the game thread has stepped. The JVM
 * is shared by all tests, so each one begins by clearing the registration and the notes of the one
 * before. Whatever the JVM prints meanwhile, such as complaints about JNI misuse, fails the test
 * at its end.
 */
#include "engine/core/qnEngineRoot.h"
#include "engine/host/qnHost.h"
#include "engine/services/qnAnalytics.h"
#include "platform/android/JavaValues.h"
#include "runtime/Director.h"
#include "runtime/core/Log.h"
#include "tests/support/engine/ServiceListeners.h"

#include <gmock/gmock.h>

#include <array>
#include <thread>

using namespace testing;

// The JVM raises and handles segmentation faults in normal work, and never frees what it holds at exit.
extern "C" const char* __asan_default_options()
{
    // The AddressSanitizer runtime looks this function up by its C name at startup; in a build
    // without it nothing calls the function.
    return "handle_segv=0:detect_leaks=0";
}

namespace {

/// What the JVM has printed, which under -Xcheck:jni is its complaints.
std::string g_jvmOutput;

jint JNICALL keepJvmOutput(FILE*, const char* format, va_list arguments)
{
    // Longer messages are cut to 1023 characters, which still leaves the output non-empty and so
    // fails the test.
    std::array<char, 1024> text{};
    const int length = std::vsnprintf(text.data(), text.size(), format, arguments);
    g_jvmOutput += text.data();
    return length;
}

/// A process can start only one JVM, so the tests share it.
JNIEnv* startJvm()
{
    const auto option = [](const char* text, void* extra = nullptr) {
        return JavaVMOption{const_cast<char*>(text), extra};
    };
    // The vfprintf entry passes its hook through the extra pointer, which the other options leave
    // null. JAVA_PART and BRIDGE_LIBRARY have to be string literals, as they are joined to the
    // text at compile time.
    std::array options{option("-Xcheck:jni"), option("-Duser.language=ko"), option("-Djava.class.path=" JAVA_PART),
                       option("-Dbridge.library=" BRIDGE_LIBRARY),
                       option("vfprintf", reinterpret_cast<void*>(keepJvmOutput))};
    // JNI_FALSE makes the JVM refuse to start on an option it does not know. The environment then
    // stays null, which SetUp() reports together with the printed output.
    JavaVMInitArgs arguments{JNI_VERSION_1_8, options.size(), options.data(), JNI_FALSE};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    JNI_CreateJavaVM(&vm, &env, &arguments);
    return static_cast<JNIEnv*>(env);
}

/// Writes down the ad networks' callbacks as they come.
struct AdListener : qnUnityAdsManagerListener, qnAdmobManagerListener {
    explicit AdListener(std::vector<std::string>& list) : heard(list)
    {
        // The listeners are kept in the host's state, so the engine root must exist before this
        // object is made.
        qnHost::get().serviceState().unityAdsListener = this;
        qnHost::get().serviceState().admobListener = this;
    }
    void OnVideoCompleted(const std::string& placement, bool skipped) override
    {
        heard.push_back("video [" + placement + "] " + PrintToString(skipped));
    }
    void OnAdmobVideoCompleted(const std::string& unitId, double amount) override
    {
        heard.push_back("reward [" + unitId + "] " + PrintToString(amount));
    }
    void OnAdmobVideoClosed() override { heard.push_back("closed"); }

    // Refers to the test's own list, which lets several listeners record into one order and lets
    // the record outlive them.
    std::vector<std::string>& heard;
};

class JavaBridge : public Test {
protected:
    void SetUp() override
    {
        // Started by the first test and reused by the rest. The environment belongs to the thread
        // that started the JVM, so java() and takeCalls() must stay on the test's thread.
        static JNIEnv* const shared = startJvm();
        env = shared;
        ASSERT_TRUE(env) << g_jvmOutput;
        javaPart = env->FindClass("org/stonewheel/JavaPart");
        ASSERT_TRUE(javaPart);
        // The sink holds a pointer to this fixture, so TearDown() has to remove it before the
        // members are destroyed.
        rt::setLogSink([this](rt::LogPriority priority, std::string_view line) {
            if (priority >= rt::LogPriority::Error)
                errors.emplace_back(line);
        });
        java("registerNothing");
        root.emplace();
        // The result is dropped on purpose: calls noted while the root was being made must not
        // show up in a test's own record.
        takeCalls();
    }

    void TearDown() override
    {
        rt::setLogSink({});
        // Takes the output and empties it in one go, so a complaint fails the test that caused it
        // and not the next one as well.
        EXPECT_EQ(std::exchange(g_jvmOutput, {}), "");
    }

    void java(const char* step)
    {
        env->CallStaticVoidMethod(javaPart, env->GetStaticMethodID(javaPart, step, "()V"));
        // Also clears the exception, because most JNI calls are not allowed while one is pending.
        EXPECT_FALSE(jni::clearException(env)) << step;
    }

    std::string takeCalls()
    {
        jmethodID method = env->GetStaticMethodID(javaPart, "takeCalls", "()Ljava/lang/String;");
        jobject calls = env->CallStaticObjectMethod(javaPart, method);
        EXPECT_FALSE(jni::clearException(env));
        return jni::toText(env, static_cast<jstring>(calls));
    }

    // The order and values here are matched line by line in EveryCallArrivesWithItsArguments, so
    // change both together. The score exceeds 32 bits to expose a narrowed number, and the castle
    // sign lies outside the 16-bit range of Unicode, where JNI's own form of UTF-8 differs from
    // the standard one.
    static void callEveryVoidMethod()
    {
        qnEngineRoot::addMessageBox("성", "a|🏰");
        qnEngineRoot::setIdleTimerDisabled(true);
        qnHost::get().scheduleNotification({3, "title", "message", "action", 60});
        qnHost::get().cancelNotification(4);
        gcSignIn();
        gcSignOut();
        gcReportScore(nullptr, 5'000'000'000, "board");
        gcShowLeaderboard("board");
        gcSubmitAchievement(nullptr, "deed", 12.5);
        gcShowAchievement();
        analyticsTrackPage("page", true);
        analyticsLogEvent("plain");
        analyticsLogEvent("empty", {});
        analyticsLogEvent("listed", {"day", "🏰"});
        analyticsLogEventByType("typed", 1, 2, "a", "b");
        qnUnityAds_showAd();
        qnAdmob_loadRequest(true, "unit");
        qnAdmob_showAd("unit");
    }

    JNIEnv* env = nullptr;
    jclass javaPart = nullptr;
    rt::Director director;
    std::optional<qnEngineRoot> root;
    std::vector<std::string> errors;
    std::vector<std::string> heard;
};

TEST_F(JavaBridge, CallsBeforeRegistrationGiveEmptyResults)
{
    callEveryVoidMethod();
    EXPECT_EQ(takeCalls(), "");
    EXPECT_EQ(qnEngineRoot::getDeviceModel(), "");
    EXPECT_EQ(qnHost::get().readAsset("res/a.bin"), std::nullopt);
    EXPECT_FALSE(qnHost::get().isExistAsset("res/a.bin"));
    EXPECT_FALSE(qnUnityAds_isCanShowUnityAd());
    EXPECT_FALSE(qnAdmob_isCanShowAd("ready"));
}

TEST_F(JavaBridge, EveryCallArrivesWithItsArguments)
{
    // Leaves out errors from before the registration, so the check below covers only these calls.
    errors.clear();
    java("registerAll");
    callEveryVoidMethod();
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_EQ(takeCalls(), "[showMessageBox, 성, a\n🏰, 3, OK, ]\n"
                           "[setIdleTimerDisabled, true]\n"
                           "[scheduleNotificationWithItem, 3, title, message, action, 60]\n"
                           "[cancelNotification, 4]\n"
                           "[gcSignIn]\n"
                           "[gcSignOut]\n"
                           "[gcReportScore, 5000000000, board]\n"
                           "[gcShowLeaderboard, board]\n"
                           "[gcSubmitAchievement, deed, 12.5]\n"
                           "[gcShowAchievement]\n"
                           "[analyticsTrackPage2, page, true]\n"
                           "[analyticsLogEvent, plain]\n"
                           "[analyticsLogEventEx, empty, []]\n"
                           "[analyticsLogEventEx, listed, [day, 🏰]]\n"
                           "[analyticsLogEventByType, typed, 1, 2, a, b]\n"
                           "[showAd]\n"
                           "[admobLoadRequest, true, unit]\n"
                           "[showAdmobAds, unit]\n");
}

TEST_F(JavaBridge, ValuesAndAssetsComeBackWhole)
{
    java("registerAll");
    qnHost& host = qnHost::get();
    EXPECT_EQ(qnEngineRoot::getVersion(), "42");
    EXPECT_EQ(qnEngineRoot::getVersionString(), "1.2 🏰");
    EXPECT_EQ(host.getRealPath("config.qn"), "/data/성/config.qn");
    EXPECT_EQ(host.getUUID(), "");
    EXPECT_EQ(host.getCountryCode(), "KR");
    EXPECT_EQ(host.getLanguageCode(), "ko");
    // The length is given because the content holds a zero byte, and 0xff is not valid UTF-8:
    // assets have to travel as bytes, not as text.
    EXPECT_EQ(host.readAsset("res/a.bin"), std::string("a\0\xff", 3));
    EXPECT_EQ(host.readAsset("res/none"), std::nullopt);
    EXPECT_TRUE(host.isExistAsset("res/a.bin"));
    EXPECT_TRUE(qnUnityAds_isCanShowUnityAd());
    EXPECT_TRUE(qnAdmob_isCanShowAd("ready"));
    EXPECT_FALSE(qnAdmob_isCanShowAd("other"));

    // A game thread that Java has never seen.
    std::thread([&] { EXPECT_EQ(host.getDeviceModel(), "Tablet 🏰"); }).join();
}

TEST_F(JavaBridge, AMissingOrThrowingMethodIsLoggedAndGivesTheEmptyResult)
{
    java("registerFaultyPlatform");
    errors.clear();
    EXPECT_EQ(qnEngineRoot::getUUID(), "");
    EXPECT_EQ(qnEngineRoot::getDeviceModel(), "");
    EXPECT_EQ(showMessageBox("a", "b", "c", "d", nullptr), 0);
    gcSignIn();
    // No exception may stay pending on the Java side, or the next call, such as the country code
    // below, would be unsound.
    EXPECT_FALSE(env->ExceptionCheck());
    // One line per failed call, in the order of the calls above.
    EXPECT_THAT(errors, ElementsAre(ContainsRegex("getUUID.* missing"), HasSubstr("getDeviceModel threw"),
                                    HasSubstr("showMessageBox threw"), HasSubstr("gcSignIn threw")));
    EXPECT_EQ(qnEngineRoot::getCountryCode(), "FR");
}

TEST_F(JavaBridge, CallbacksWaitForTheGameThreadAndSkipListenersThatHaveGone)
{
    java("registerAll");
    {
        test::ServiceListener listener(heard);
        const AdListener adListener(heard);
        gcInit(&listener);
        qnEngineRoot::addMessageBox("a", "b", "OK", &listener);
        java("fireCallbacksFromAnotherThread");
        EXPECT_THAT(heard, IsEmpty());
        // Runs what the other thread posted; a step of zero seconds moves no game time.
        director.step(0);
        EXPECT_THAT(heard, ElementsAre("auth 1", "click 77 1", "video [] true", "reward [unit 🏰] 5", "closed"));

        heard.clear();
        // The second round repeats the calls, but the block ends and destroys both listeners
        // before the step that would deliver them.
        qnEngineRoot::addMessageBox("a", "b", "OK", &listener);
        java("fireCallbacksFromAnotherThread");
    }
    director.step(0);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(JavaBridge, EveryNativeIsExportedAndBearsNulls)
{
    java("callEveryNative");
    // The natives may post work rather than do it, so the step belongs to the check: a null that
    // was stored would be used here.
    director.step(0);
    EXPECT_EQ(qnEngineRoot::getVersionString(), "");
}

} // namespace
