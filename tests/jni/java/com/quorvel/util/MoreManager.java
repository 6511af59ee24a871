package com.quorvel.util;

/** The more-games page. */
public final class MoreManager {
    public static native void NativeMoreSet(
            String os, String imageType, String country, String myId, String address, int screen, int flag);
    public static native void NativeInstallPackage(String id);
}
