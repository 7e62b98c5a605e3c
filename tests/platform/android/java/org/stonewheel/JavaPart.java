package org.stonewheel;

import java.lang.reflect.Array;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.Arrays;

/** A Java part that writes down every call. Its static methods are the steps that the tests take. */
final class JavaPart {
    private static final StringBuilder calls = new StringBuilder();

    private static void note(Object... nameAndArguments) {
        calls.append(Arrays.deepToString(nameAndArguments)).append('\n');
    }

    static String takeCalls() {
        String text = calls.toString();
        calls.setLength(0);
        return text;
    }

    static void registerAll() {
        pelmJNI.nativeSetVersion("42");
        pelmJNI.nativeSetVersionString("1.2 🏰");
        pelmJNI.nativeSetArchiveDir("/data/성");
        pelmJNI.nativeSetAndroidFile(new Assets());
        pelmJNI.nativeSetOesRoot(new Platform());
        pelmJNI.nativeSetAnalytics(new Analytics());
        pelmJNI.nativeSetUnityAdManager(new UnityAds());
        pelmJNI.nativeSetAdmobManager(new Admob());
    }

    static void registerNothing() {
        pelmJNI.nativeSetAndroidFile(null);
        pelmJNI.nativeSetOesRoot(null);
        pelmJNI.nativeSetAnalytics(null);
        pelmJNI.nativeSetUnityAdManager(null);
        pelmJNI.nativeSetAdmobManager(null);
    }

    static void registerFaultyPlatform() {
        pelmJNI.nativeSetOesRoot(new FaultyPlatform());
    }

    static void fireCallbacksFromAnotherThread() throws InterruptedException {
        Thread thread = new Thread(() -> {
            pelmJNI.processGameCenterAuth(1);
            pelmJNI.nativeOnClickDialogBox(Platform.DIALOG_ID, 1);
            pelmJNI.nativeOnVideoCompleted(null, true);
            pelmJNI.nativeOnAdmobVideoCompleted("unit 🏰", 5);
            pelmJNI.nativeOnAdmobVideoClosed();
        });
        thread.start();
        thread.join();
    }

    /** With nulls and zeros. One that the library does not export throws. */
    static void callEveryNative() throws ReflectiveOperationException {
        for (Method method : pelmJNI.class.getDeclaredMethods()) {
            if (Modifier.isNative(method.getModifiers())) {
                method.invoke(null, Arrays.stream(method.getParameterTypes())
                        .map(type -> Array.get(Array.newInstance(type, 1), 0)).toArray());
            }
        }
    }

    static final class Assets {
        private static final String ONLY_FILE = "res/a.bin";
        private int size;

        byte[] getFileData(String path) {
            byte[] content = path.equals(ONLY_FILE) ? new byte[] {'a', 0, -1} : null;
            size = content == null ? 0 : content.length;
            return content;
        }
        int getFileSize() { return size; }
        boolean isExistAssetFile(String path) { return path.equals(ONLY_FILE); }
    }

    static final class Platform {
        static final int DIALOG_ID = 77;

        int showMessageBox(String title, String message, String button1, String button2) {
            note("showMessageBox", title, message, message.codePointCount(0, message.length()), button1, button2);
            return DIALOG_ID;
        }
        String getDeviceModel() { return "Tablet 🏰"; }
        String getUUID() { return null; }
        String getCountryCode() { return "KR"; }
        void scheduleNotificationWithItem(int id, String title, String message, String action, int delay) {
            note("scheduleNotificationWithItem", id, title, message, action, delay);
        }
        void cancelNotification(int id) { note("cancelNotification", id); }
        void setIdleTimerDisabled(boolean disabled) { note("setIdleTimerDisabled", disabled); }
        void gcReportScore(long score, String id) { note("gcReportScore", score, id); }
        void gcShowLeaderboard(String id) { note("gcShowLeaderboard", id); }
        void gcShowAchievement() { note("gcShowAchievement"); }
        void gcSubmitAchievement(String id, double percent) { note("gcSubmitAchievement", id, percent); }
        void gcSignIn() { note("gcSignIn"); }
        void gcSignOut() { note("gcSignOut"); }

        // Looked up, and never called.
        void openUrl(String url) {}
        void vibrate() {}
        String getDeviceID() { return ""; }
        String getDeviceName() { return ""; }
        String getPhoneNumber() { return ""; }
        String getNetworkOperatorName() { return ""; }
        String gcGetPlayerId() { return ""; }
        long getAvailMem() { return 0; }
        long getTotalMem() { return 0; }
        int getAndroidOsVersion() { return 0; }
        int getNetworkStatus() { return 0; }
        int getSDKVersion() { return 0; }
        boolean isTablet() { return false; }
        boolean gcIsSignedIn() { return false; }
        String connectHttpServerAndReceiveStringViaGet(String url, boolean flag) { return ""; }
        String connectHttpServerAndReceiveStringViaPost(String url, String body, boolean flag) { return ""; }
        boolean downloadFileFromUrlWrapper(String url, String path) { return false; }
        void cancelAllNotification() {}
        void gc() {}
        float getSystemVolume() { return 0; }
        void setSystemVolume(float volume) {}
        void showToast(String text, int length) {}
    }

    /** Lacks most methods, and has some that throw. */
    static final class FaultyPlatform {
        int showMessageBox(String title, String message, String button1, String button2) {
            throw new IllegalStateException();
        }
        String getDeviceModel() { throw new IllegalStateException(); }
        void gcSignIn() { throw new IllegalStateException(); }
        String getCountryCode() { return "FR"; }
    }

    static final class Analytics {
        void analyticsTrackPage2(String page, boolean flag) { note("analyticsTrackPage2", page, flag); }
        void analyticsLogEvent(String name) { note("analyticsLogEvent", name); }
        void analyticsLogEventEx(String name, String[] texts) { note("analyticsLogEventEx", name, texts); }
        void analyticsLogEventByType(String name, int a, int b, String c, String d) {
            note("analyticsLogEventByType", name, a, b, c, d);
        }

        // Looked up, and never called.
        void analyticsTrackPage(String page) {}
        void analyticsTrackEvent(String category, String action, String label, int value) {}
        void analyticsBuyItem(String id, String name, String category, int count, double price) {}
        void analyticsDispath() {}
    }

    static final class UnityAds {
        void showAd() { note("showAd"); }
        boolean isCanShowAd() { return true; }
    }

    static final class Admob {
        void showAdmobAds(String unitId) { note("showAdmobAds", unitId); }
        boolean isCanShowAdmobAds(String unitId) { return unitId.equals("ready"); }
        void admobLoadRequest(boolean reload, String unitId) { note("admobLoadRequest", reload, unitId); }
    }
}
