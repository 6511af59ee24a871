/*
 * Holds one handler for the whole program and passes calls to it, giving nothing while none is
 * set.
 */
#include "engine/platform/StaticCall.h"

namespace orvell {
namespace {

StaticCallHandler* s_handler = nullptr;

}  // namespace

void setStaticCallHandler(StaticCallHandler* handler) {
    s_handler = handler;
}

std::optional<CallValue> callStatic(const StaticCall& call) {
    return s_handler ? s_handler->invoke(call) : std::nullopt;
}

}  // namespace orvell
