package com.quorvel.util;

/** What the phone tells the game. */
public final class NativeMethods {
    public static native int NativeQvPlayGameMessageEnd(String event);
    public static native void NativeContinueGame(boolean agreed);
    public static native int NativeSetSoundMuteOn();
    public static native int NativeSetSoundMuteOff();
    public static native int NativeSetSoundResume();
    public static native int NativeGoEnd();
    public static native int NativeCountryCode(int code);
    public static native int NativeSetCloudReset(boolean reset);
    public static native boolean NativeGetCloudReset();
    public static native int NativeSetPause();
}
