package orvell;

import static com.quorvel.util.NativeMethods.*;
import static orvell.Phone.*;

import com.quorvel.util.MoreManager;
import java.net.InetAddress;
import java.net.ServerSocket;

/** The VM exits without stopping the game: in play, with a request unanswered and natives still being called. */
public final class ExitCheck {
    public static void main(String[] arguments) throws Exception {
        load(arguments);
        ServerSocket silentServer = new ServerSocket(0, 1, InetAddress.getLoopbackAddress());
        String address = "http://127.0.0.1:" + silentServer.getLocalPort() + "/games.json";
        MoreManager.NativeMoreSet("AOS_PACKAGE", "webp", "US", "this.game", address, 1, 0);

        expect(true, Engine.launch(360, 640, true));
        stepUntilCalled("showAd[0]");
        expect(true, Engine.step(true));

        new Thread(() -> {
            while (true) {
                NativeGetCloudReset();
                NativeSetSoundResume();
            }
        }).start();
        onAnotherThread(() -> System.exit(0));
    }
}
