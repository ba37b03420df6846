package com.quorvane.tirvel;

import java.io.File;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.charset.StandardCharsets;
import java.util.concurrent.Callable;
import java.util.concurrent.FutureTask;
import java.util.function.BooleanSupplier;

/** What the tests in a real Java VM share. They see the save as another process would. */
class JvmTest {
    static final tirvel activity = new tirvel();

    static {
        expect("run by isolated.sh, away from the player's save", true, System.getenv("QDR_ISOLATED") != null);
    }

    static void expect(String what, Object expected, Object actual) {
        if (!expected.equals(actual)) throw new AssertionError(what + ": expected " + expected + ", got " + actual);
    }

    /** CTest's time limit ends a wait that is in vain. */
    static void await(BooleanSupplier condition) throws InterruptedException {
        while (!condition.getAsBoolean()) Thread.sleep(10);
    }

    static void awaitLogged(String text) throws InterruptedException {
        await(() -> outputOf("cat", System.getenv("XDG_DATA_HOME") + "/output.log").contains(text));
    }

    static FutureTask<Object> inThread(Callable<Object> work) {
        FutureTask<Object> task = new FutureTask<>(work);
        Thread thread = new Thread(task);
        thread.setDaemon(true);
        thread.start();
        return task;
    }

    /** Returns once the game has launched. The result is its exit code. */
    static FutureTask<Object> startGame() throws InterruptedException {
        FutureTask<Object> game = inThread(tirvel::nativeRun);
        await(() -> game.isDone() || tirvel.calls.contains("startFlurrySession()"));
        expect("the game has ended", false, game.isDone());
        return game;
    }

    /** The system's request to quit, which reaches the game because the VM is told to leave signals alone. */
    static void quit(FutureTask<Object> game) throws Exception {
        outputOf("sh", "-c", "kill -TERM " + ProcessHandle.current().pid());
        expect("exit code", 0, game.get());
    }

    static String saved(String key) {
        return query("SELECT value FROM settings WHERE key = '" + key + "'");
    }

    static String query(String sql) {
        File save = new File(System.getenv("XDG_DATA_HOME"), "Quorvane/QDR 2/settings.db");
        save.getParentFile().mkdirs();
        return outputOf("sqlite3", "-init", "/dev/null", "-cmd", ".timeout 10000", save.getPath(), sql);
    }

    static String outputOf(String... command) {
        try {
            Process process = new ProcessBuilder(command).redirectError(ProcessBuilder.Redirect.INHERIT).start();
            return new String(process.getInputStream().readAllBytes(), StandardCharsets.UTF_8).strip();
        } catch (IOException failure) {
            throw new UncheckedIOException(failure);
        }
    }
}
