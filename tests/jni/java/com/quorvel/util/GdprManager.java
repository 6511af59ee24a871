package com.quorvel.util;

import orvell.Phone;

/** What the consent question needs. */
public final class GdprManager {
    public static String gdpr_getCountry() { return Phone.answer("us", "gdpr_getCountry"); }
    public static String gdpr_getLanguage() { return Phone.answer("en", "gdpr_getLanguage"); }
    public static void gdpr_openUrl(String url) { Phone.record("gdpr_openUrl", url); }
}
