package orvell;

/** Runs the game. Call all of these on one thread, which becomes the engine's. */
public final class Engine {
    public static final int TOUCH_BEGAN = 0, TOUCH_MOVED = 1, TOUCH_ENDED = 2, TOUCH_CANCELLED = 3;

    public static native boolean setFolders(String resources, String data);
    public static native boolean launch(int width, int height, boolean offscreen);
    /** Advances by 1/60 s. False once the game has ended. */
    public static native boolean step(boolean draw);
    /** In pixels from the top left. */
    public static native void touch(int phase, float x, float y);
    public static native void backKey(boolean pressed);
    public static native void setInBackground(boolean inBackground);
    public static native void resize(int width, int height);
    public static native void stop();
}
