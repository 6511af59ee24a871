/*
 * Wraps commands as JSON, hands them to the host as styled text and reads the answer back as JSON;
 * both send functions end in qvPlayGameMessage.
 */
#include "app/bridge/GameService.h"

#include "app/bridge/HostClass.h"
#include "engine/core/Json.h"

namespace orvell {

Json::Value qvPlayGameMessage(const Json::Value& command) {
    const auto reply =
        json::parse(kActivity.call<std::string>("qvPlayGameMessage", json::writeStyled(command)));
    if (reply) return *reply;

    Json::Value failure;
    failure["ret_code"] = "50001";
    return failure;
}

Json::Value makeCommand(const char* name) {
    Json::Value command;
    command["cmd"] = name;
    return command;
}

void sendGameCommand(const char* name) {
    qvPlayGameMessage(makeCommand(name));
}

void sendPeerMessage(const Json::Value& message, Delivery delivery) {
    Json::Value command = makeCommand(delivery == Delivery::Reliable ? "sndmsg" : "sndmsgun");
    // The message becomes a string member, so it is serialised twice: here, and again with the
    // whole command.
    command["rmsg"] = json::writeStyled(message);
    qvPlayGameMessage(command);
}

}  // namespace orvell
