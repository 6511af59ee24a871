package orvell;

import static com.quorvel.util.NativeMethods.*;
import static orvell.Phone.*;

import com.quorvel.util.AdmobReward;
import com.quorvel.util.CrossManager;
import com.quorvel.util.MoreManager;
import com.sun.net.httpserver.HttpServer;
import java.io.IOException;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.nio.file.Files;
import java.util.concurrent.atomic.AtomicReference;

/** Plays the released library from load to exit. */
public final class GameCheck {
    public static void main(String[] arguments) throws Exception {
        load(arguments);
        onAnotherThread(GameCheck::callHarmlessNatives);
        onAnotherThread(() -> NativeSetCloudReset(true));
        // Queued until the game runs, which acknowledges an opponent's record.
        onAnotherThread(() -> NativeQvPlayGameMessageEnd("{\"cmd\":\"onmessage\",\"rmsg\":\"{\\\"cmd\\\":\\\"sendsavedata\\\"}\"}"));

        expect(true, Engine.launch(360, 640, true));
        expect(true, calls.contains("sendScreenname[LOGO]"));
        expect(true, NativeGetCloudReset());
        stepUntilCalled("sendsavedata_a");
        stepUntilCalled("showAd[0]");
        expect(true, Engine.step(true));

        checkSettingsNatives();
        checkPausing();
        onAnotherThread(() -> AdmobReward.NativeVideoReward(1));
        stepUntilCalled("changejavadata");
        checkMoreGames();

        onAnotherThread(() -> NativeGoEnd());
        expect(false, Engine.step(false));
        Engine.stop();
        onAnotherThread(GameCheck::callHarmlessNatives);
        expect(false, Engine.step(true));
    }

    /** Without a running game, and with texts missing, none of these may do any harm. */
    private static void callHarmlessNatives() {
        expect(0, NativeQvPlayGameMessageEnd(null));
        expect(0, NativeSetSoundMuteOn() + NativeSetSoundMuteOff() + NativeSetSoundResume() + NativeSetPause());
        expect(0, NativeCountryCode(0) + AdmobReward.NativeVideoSet(false));
        NativeContinueGame(false);
        NativeGetCloudReset();
        MoreManager.NativeMoreSet(null, null, null, null, null, 0, 0);
        MoreManager.NativeInstallPackage(null);
        CrossManager.NativeCrossSet("a", null, SAMPLE, 1, "", null, 2);
    }

    private static void checkSettingsNatives() throws IOException {
        onAnotherThread(() -> NativeSetSoundMuteOn());
        Engine.step(false);
        expect(true, settings().contains("\"music_on\":false"));
        NativeSetSoundMuteOff();
        expect(true, settings().contains("\"music_on\":true"));
    }

    private static String settings() throws IOException {
        return Files.readString(data.resolve("preferences.json")).replace(" ", "");
    }

    /** The pause popup swaps the banner for the middle advertisement, and back. */
    private static void checkPausing() throws InterruptedException {
        onAnotherThread(() -> NativeSetPause());
        stepUntilCalled("showMidAd[0]");
        Engine.backKey(true);
        Engine.backKey(false);
        stepUntilCalled("showAd[0]");

        // The pause button works once the tip and the start animation are out of the way.
        stepUntil("the pause button", () -> {
            for (float[] point : new float[][] {{180, 448}, {342, 79}}) {
                Engine.touch(Engine.TOUCH_BEGAN, point[0], point[1]);
                Engine.touch(Engine.TOUCH_ENDED, point[0], point[1]);
            }
            return calls.contains("showMidAd[0]");
        });
        calls.clear();
    }

    private static void checkMoreGames() throws Exception {
        AtomicReference<String> asked = new AtomicReference<>();
        HttpServer server = HttpServer.create(new InetSocketAddress(InetAddress.getLoopbackAddress(), 0), 0);
        server.createContext("/", exchange -> {
            asked.set(exchange.getRequestURI().getPath());
            exchange.close();
        });
        server.start();
        try {
            String address = "http://127.0.0.1:" + server.getAddress().getPort() + "/games.json";
            onAnotherThread(() -> MoreManager.NativeMoreSet("AOS_PACKAGE", "webp", "US", "this.game", address, 1, 0));
            stepUntil("the description to be fetched", () -> asked.get() != null);
            expect("/games.json", asked.get());
        } finally {
            server.stop(0);
        }
    }
}
