package orvell;

import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Objects;
import java.util.function.BooleanSupplier;

/** A pretend phone that notes what the game asks of it, and what the two checks share. */
public final class Phone {
    /** Characters of one to four bytes. */
    public static final String SAMPLE = "aé한😀";

    public static String payment = "";
    static boolean throwing;
    static final List<String> calls = new ArrayList<>();
    static Path data;

    public static void record(String method, Object... arguments) {
        if (throwing) throw new IllegalStateException(method);
        calls.add(method + Arrays.deepToString(arguments));
    }

    public static <T> T answer(T result, String method, Object... arguments) {
        record(method, arguments);
        return result;
    }

    /** The arguments are the library and the resource folder. */
    static void load(String[] arguments) throws IOException {
        data = Files.createTempDirectory("orvell-jni");
        Runtime.getRuntime().addShutdownHook(new Thread(() -> {
            Arrays.stream(data.toFile().listFiles()).forEach(File::delete);
            data.toFile().delete();
        }));
        System.load(arguments[0]);
        expect(true, Engine.setFolders(arguments[1], data.toString()));
    }

    static void expect(Object expected, Object actual) {
        if (!Objects.equals(expected, actual)) throw new AssertionError("expected " + expected + "\nbut got " + actual);
    }

    static void onAnotherThread(Runnable work) {
        java.util.concurrent.CompletableFuture.runAsync(work, task -> new Thread(task).start()).join();
    }

    static void stepUntil(String what, BooleanSupplier done) throws InterruptedException {
        long deadline = System.nanoTime() + 60_000_000_000L;
        while (!done.getAsBoolean()) {
            if (System.nanoTime() > deadline) throw new AssertionError("waited in vain for " + what);
            Engine.step(false);
            Thread.sleep(1);
        }
    }

    /** Waits for a call that contains the text, and forgets the calls so far. */
    static void stepUntilCalled(String text) throws InterruptedException {
        stepUntil(text, () -> calls.stream().anyMatch(call -> call.contains(text)));
        calls.clear();
    }
}
