package org.stonewheel;

/** The bridge class, as an app's Java part declares it. */
final class pelmJNI {
    static {
        System.load(System.getProperty("bridge.library"));
    }

    static native void nativeSetVersion(String version);
    static native void nativeSetVersionString(String name);
    static native void nativeSetArchiveDir(String folder);
    static native void nativeSetAndroidFile(Object object);
    static native void nativeSetOesRoot(Object object);
    static native void nativeSetAnalytics(Object object);
    static native void nativeSetUnityAdManager(Object object);
    static native void nativeSetAdmobManager(Object object);
    static native void processGameCenterAuth(int result);
    static native void nativeOnClickDialogBox(int dialogId, int button);
    static native void nativeOnVideoCompleted(String placement, boolean skipped);
    static native void nativeOnAdmobVideoCompleted(String unitId, int amount);
    static native void nativeOnAdmobVideoClosed();

    // These have no effect on the game.
    static native void nativeSetGCMID(String id);
    static native void nativeOnPause();
    static native void nativeOnStop();
    static native void nativeOnStart();
    static native void nativeSetAdManager(Object manager);
    static native void nativeSetVungleAdManager(Object manager);
    static native void nativeOnVungleVideoCompleted();
    static native void nativeOnVungleonAdStart();
    static native void nativeSetFacebookManager(Object manager);
    static native void nativechangeLoginState();
    static native void nativeupdateLoginInfo();
    static native void nativeSetAdColony(Object manager);
    static native void nativeOnAdColonyVideoCompleted();
    static native void nativeSetApplovinManager(Object manager);
    static native void nativeOnApplovinVideoCompleted();
    static native void nativeOnApplovinVideoClosed();
    static native void nativeOnApplovinMaxRewardUserForAd();
    static native void nativeOnApplovinMaxDidHide();
    static native void nativeSetTapjoyManager(Object manager);
    static native void nativeSetTapjoyInitSDKSuccess();
    static native void nativeOnTapjoyDidRequestReward();
    static native void nativeOnTapjoyDidRequestCurrency();
    static native void nativeOnTapjoyUpdateCurrency();
    static native void nativeOnTapjoyContentDidDisppear();
    static native void nativeSetKochavaManager(Object manager);
    static native void nativeSetAppsFlyerManager(Object manager);
}
