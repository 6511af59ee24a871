/*
 * Formats printf-style messages and hands each line to the installed sink, or to stderr when there
 * is none. The state is shared by all threads: a mutex guards the sink and keeps lines from
 * mixing, while the verbose flag is atomic, so logInfo() can return early without locking.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace orvell {
namespace {

struct LogState {
    std::mutex mutex;
    std::function<void(const std::string&)> sink;
    std::atomic<bool> verbose = false;
};

/// Never destroyed, so that destructors running at exit can still log.
LogState& state() {
    static auto* const s_state = new LogState;
    return *s_state;
}

[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, std::va_list arguments) {
    char shortText[128];
    std::va_list again;
    // The first vsnprintf uses up `arguments`, so a second pass needs its own copy.
    va_copy(again, arguments);
    const int length = std::vsnprintf(shortText, sizeof shortText, pattern, arguments);
    std::string text;
    // The length leaves out the closing null: 127 characters fit the buffer, 128 need the second
    // pass. A negative length, meaning a format error, leaves the text empty.
    if (length >= static_cast<int>(sizeof shortText)) {
        text.resize(length);
        std::vsnprintf(text.data(), text.size() + 1, pattern, again);
    } else if (length > 0) {
        text.assign(shortText, length);
    }
    va_end(again);
    return text;
}

void writeLine(const std::string& line) {
    // Held while the sink runs, so a sink must not log or call setLogSink(): the mutex is not
    // recursive.
    const std::lock_guard lock(state().mutex);
    if (state().sink) {
        state().sink(line);
    } else {
        std::fprintf(stderr, "orvell: %s\n", line.c_str());
    }
}

}  // namespace

std::string formatText(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

void logError(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    writeLine(formatList(pattern, arguments));
    va_end(arguments);
}

void logInfo(const char* pattern, ...) {
    if (!state().verbose) return;
    std::va_list arguments;
    va_start(arguments, pattern);
    writeLine(formatList(pattern, arguments));
    va_end(arguments);
}

void setLogVerbose(bool verbose) {
    state().verbose = verbose;
}

bool isLogVerbose() {
    return state().verbose;
}

void setLogSink(std::function<void(const std::string&)> sink) {
    const std::lock_guard lock(state().mutex);
    // An empty function brings back the output to stderr.
    state().sink = std::move(sink);
}

}  // namespace orvell
