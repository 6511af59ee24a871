// Commands to the game service: sign-in, leaderboards, achievements, rooms, cloud saves and prices.
// Its events come back through QvPlayGameListener.
#pragma once

#include <json/value.h>

namespace orvell {

/// Sends an object named by its "cmd". The reply is {"ret_code":"50001"} when the host gives none.
Json::Value qvPlayGameMessage(const Json::Value& command);

/// {"cmd": name}, to add further members to. Peer messages have the same shape.
Json::Value makeCommand(const char* name);
/// Sends a command that has no other members.
void sendGameCommand(const char* name);

enum class Delivery { Reliable, Unreliable };

/// Sends a peer message to the opponent, as styled text in the "rmsg" of "sndmsg" or "sndmsgun".
void sendPeerMessage(const Json::Value& message, Delivery delivery = Delivery::Reliable);

}  // namespace orvell
