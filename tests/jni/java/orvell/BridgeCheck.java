package orvell;

import static com.quorvel.util.NativeMethods.*;
import static orvell.Phone.*;

import com.quorvel.util.AdmobReward;
import com.quorvel.util.MoreManager;

/** Sees every wrapper cross, and the natives whose effects Java cannot observe, through the probe library. */
public final class BridgeCheck {
    private static native void callCommands(String sample);
    private static native String callQueries();
    private static native boolean callMissingAndMany();
    private static native void listenForVideos();
    private static native String describeGame();

    public static void main(String[] arguments) throws Exception {
        load(arguments);
        checkCommands();
        checkQueries();
        expect(false, callMissingAndMany());
        checkNatives();
    }

    private static void checkCommands() {
        callCommands(SAMPLE);
        expect("""
                purchase[, %1$s, 3000] confirmPayment[-7] sendPaymentInfo[a, b, c, 1.5, d] showAd[1] hideAd[] \
                createMidAd[] hideMidAd[] createFullAD[] showFullAd[] showVideoAd[] sendAnalytics[event, %1$s] \
                sendScreenname[MENU] sendAdjustToken[token] sendUserProperty[name, value] \
                sendTrackerInfo[a, b, c, d, 5000000000] sendTrackerScreenInfo[screen] setSubscribeTopic[on] \
                setUnsubscribeTopic[off] igaworksendsession[] checkSoundMode[] showHeap[] openUrl[page] \
                goMarketApp[4, com.quorvel.pelmorad2] goMarketApp[1, market] goUpdate[2, update] \
                goGoogleQuorvel[] goQuorvelYouTube[] goQuorvel[3] goZevuDuz[] kkoCSMailTo[mail] goshare[4] \
                vibrate[6000000000] vibrateWithPattern[[1, 2, 3, 4, 5, 6, 7, 8], -1] cancelVibrate[] \
                makeToast[cut \uFFFD\uFFFD] makeToastLong[long] checkAgree[] \
                plusBtn_pos[1.0, 2.0, 3.0, 4.0, 5.0, 6.0] engagementTapjoy[] openTapjoy[] \
                gdpr_openUrl[consent] cross_goMarketApp[4, other]""".formatted(SAMPLE),
                String.join(" ", calls));
    }

    private static void checkQueries() {
        payment = "7|text|product|0|0";
        expect("7 11 1 1 12,product,0,US,en_US," + SAMPLE + ",device,,us,en", callQueries());
        expect(true, calls.contains("showMidAd[2]"));
        payment = "";

        throwing = true;
        callCommands(SAMPLE);
        expect("0 0 0 0 0,,50001,,,,,,,", callQueries());
        throwing = false;
    }

    private static void checkNatives() throws InterruptedException {
        expect(true, Engine.launch(360, 640, true));
        listenForVideos();
        Engine.setInBackground(true);
        Engine.setInBackground(false);
        expect("continue=0 korea=0 paused=1 video= name=", describeGame());

        String me = "{\\\"setdatacom\\\":\\\"setmy\\\",\\\"name\\\":\\\"" + SAMPLE + "\\\"}";
        onAnotherThread(() -> {
            NativeContinueGame(true);
            NativeCountryCode(1);
            NativeSetSoundResume();
            AdmobReward.NativeVideoSet(true);
            AdmobReward.NativeVideoReward(42);
            MoreManager.NativeInstallPackage("other.game");
            NativeQvPlayGameMessageEnd("{\"cmd\":\"onsetdata\",\"rmsg\":\"" + me + "\"}");
        });
        stepUntil("the event", () -> describeGame().contains(SAMPLE));
        expect("continue=1 korea=1 paused=0 video=ready 42 name=" + SAMPLE + " installed=other.game", describeGame());
        Engine.stop();
    }
}
