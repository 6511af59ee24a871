package com.quorvel.util;

import orvell.Phone;

/** The store, advertisements, analytics, device values, links, vibration and toasts. */
public final class JniMethods {
    public static void purchase(String text, String product, int price) {
        Phone.record("purchase", text, product, price);
    }
    public static String getPayment() { return Phone.answer(Phone.payment, "getPayment"); }
    public static void confirmPayment(int number) { Phone.record("confirmPayment", number); }
    public static void sendPaymentInfo(String a, String b, String c, float amount, String d) {
        Phone.record("sendPaymentInfo", a, b, c, amount, d);
    }
    public static void showAd(int kind) { Phone.record("showAd", kind); }
    public static void hideAd() { Phone.record("hideAd"); }
    public static void createMidAd() { Phone.record("createMidAd"); }
    public static int showMidAd(int kind) { return Phone.answer(11, "showMidAd", kind); }
    public static void hideMidAd() { Phone.record("hideMidAd"); }
    public static void createFullAD() { Phone.record("createFullAD"); }
    public static void showFullAd() { Phone.record("showFullAd"); }
    public static void sendAnalytics(String name, String params) {
        Phone.record("sendAnalytics", name, params);
    }
    public static void sendScreenname(String name) { Phone.record("sendScreenname", name); }
    public static void sendAdjustToken(String token) { Phone.record("sendAdjustToken", token); }
    public static void sendUserProperty(String name, String value) {
        Phone.record("sendUserProperty", name, value);
    }
    public static void sendTrackerInfo(String a, String b, String c, String d, long number) {
        Phone.record("sendTrackerInfo", a, b, c, d, number);
    }
    public static void sendTrackerScreenInfo(String name) { Phone.record("sendTrackerScreenInfo", name); }
    public static void setSubscribeTopic(String topic) { Phone.record("setSubscribeTopic", topic); }
    public static void setUnsubscribeTopic(String topic) { Phone.record("setUnsubscribeTopic", topic); }
    public static String getCountry() { return Phone.answer("US", "getCountry"); }
    public static String getLanguage() { return Phone.answer("en_US", "getLanguage"); }
    public static String getDeviceUuid() { return Phone.answer(Phone.SAMPLE, "getDeviceUuid"); }
    public static String getDeviceId() { return Phone.answer("device", "getDeviceId"); }
    public static String getPhoneNumber() { return Phone.answer(null, "getPhoneNumber"); }
    public static boolean checkNet() { return Phone.answer(true, "checkNet"); }
    public static boolean checkSoundMode() { return Phone.answer(true, "checkSoundMode"); }
    public static void showHeap() { Phone.record("showHeap"); }
    public static void openUrl(String url) { Phone.record("openUrl", url); }
    public static void goMarketApp(int kind, String id) { Phone.record("goMarketApp", kind, id); }
    public static void goUpdate(int kind, String id) { Phone.record("goUpdate", kind, id); }
    public static void goGoogleQuorvel() { Phone.record("goGoogleQuorvel"); }
    public static void goQuorvelYouTube() { Phone.record("goQuorvelYouTube"); }
    public static void goQuorvel(int kind) { Phone.record("goQuorvel", kind); }
    public static void goZevuDuz() { Phone.record("goZevuDuz"); }
    public static void kkoCSMailTo(String text) { Phone.record("kkoCSMailTo", text); }
    public static void goshare(int kind) { Phone.record("goshare", kind); }
    public static void vibrate(long milliseconds) { Phone.record("vibrate", milliseconds); }
    public static void vibrateWithPattern(long[] pattern, int repeat) {
        Phone.record("vibrateWithPattern", pattern, repeat);
    }
    public static void cancelVibrate() { Phone.record("cancelVibrate"); }
    public static void makeToast(String text) { Phone.record("makeToast", text); }
    public static void makeToastLong(String text) { Phone.record("makeToastLong", text); }
    public static void checkAgree() { Phone.record("checkAgree"); }
    public static void plusBtn_pos(float x, float y, float w, float h, float sx, float sy) {
        Phone.record("plusBtn_pos", x, y, w, h, sx, sy);
    }
}
