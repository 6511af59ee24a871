/*
 * Builds each event as a compact JSON text with the command under "cmd" and a "ret_code" of "0"; a
 * payload travels as a string under "rmsg".
 */
#include "host/desktop/services/ServiceEvents.h"

namespace orvell::service_events {
namespace {

Json::Value event(const std::string& command) {
    Json::Value value;
    value["cmd"] = command;
    value["ret_code"] = "0";
    return value;
}

std::string eventWithPayload(const std::string& command, const std::string& payload) {
    Json::Value value = event(command);
    value["rmsg"] = payload;
    return json::writeCompact(value);
}

}  // namespace

std::string succeeded(const std::string& command) {
    return json::writeCompact(event(command));
}

// The fields are written out first and then quoted as a string inside the outer object, so a
// reader has to parse twice to reach them. A member already called "setdatacom" is overwritten by
// the name.
std::string setData(const std::string& name, Json::Value fields) {
    fields["setdatacom"] = name;
    return eventWithPayload("onsetdata", json::writeCompact(fields));
}

std::string peerMessage(const std::string& text) {
    return eventWithPayload("onmessage", text);
}

}  // namespace orvell::service_events
