package com.quorvel.util;

import orvell.Phone;

/** Rewarded videos. */
public final class AdmobReward {
    public static native int NativeVideoSet(boolean ready);
    public static native int NativeVideoReward(int amount);

    public static void showVideoAd() { Phone.record("showVideoAd"); }
    public static boolean getAdmobRewardState() { return Phone.answer(true, "getAdmobRewardState"); }
}
