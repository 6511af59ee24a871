// Linked into every program of a sanitizer build, so that the leak check reports only our own leaks.

/// Keeps the OpenGL driver loaded: once it is gone, all that its globals still pointed to looks leaked.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) {
    return 0;
}

/// Fontconfig refers to its tables by offsets, which the check cannot follow.
/// D-Bus, which SDL starts for a real window, keeps a block past its own shutdown.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so";
}

extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// GCC 12's runtime guesses where a loaded library's thread-local block ends. When the block happens to lie
/// 16 bytes into a page the guess is wild, and the check crashes on it. The blocks are scanned without it
/// too.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
