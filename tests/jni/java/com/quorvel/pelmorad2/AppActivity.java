package com.quorvel.pelmorad2;

import orvell.Phone;

/** The game service, and the rest of what the activity answers. */
public final class AppActivity {
    public static String qvPlayGameMessage(String command) {
        return Phone.answer("{\"ret_code\":\"0\"}", "qvPlayGameMessage", command);
    }
    public static void igaworksendsession() { Phone.record("igaworksendsession"); }
    public static int checkTapjoy() { return Phone.answer(12, "checkTapjoy"); }
    public static void engagementTapjoy() { Phone.record("engagementTapjoy"); }
    public static void openTapjoy() { Phone.record("openTapjoy"); }
}
