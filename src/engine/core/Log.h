// printf-style text formatting and the log, one line a call on standard error. Safe on any thread.
#pragma once

#include <functional>
#include <string>

namespace orvell {

[[gnu::format(printf, 1, 2)]] std::string formatText(const char* pattern, ...);

/// Something went wrong. Always written.
[[gnu::format(printf, 1, 2)]] void logError(const char* pattern, ...);
/// A detail of normal running. Written only in verbose mode.
[[gnu::format(printf, 1, 2)]] void logInfo(const char* pattern, ...);

void setLogVerbose(bool verbose);
bool isLogVerbose();
/// Sends lines to `sink` instead of standard error; an empty function switches back.
void setLogSink(std::function<void(const std::string& line)> sink);

}  // namespace orvell
