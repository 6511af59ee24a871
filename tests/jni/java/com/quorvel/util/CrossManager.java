package com.quorvel.util;

import orvell.Phone;

/** Cross-promotion. */
public final class CrossManager {
    public static native void NativeCrossSet(String a, String b, String c, int d, String e, String f, int g);

    public static void cross_goMarketApp(int kind, String id) { Phone.record("cross_goMarketApp", kind, id); }
}
