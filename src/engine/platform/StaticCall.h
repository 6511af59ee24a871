// Calls from the game to its host: static methods named by class path, method name and Java signature.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace orvell {

/// An argument or a result: V, Z, I, J, F, Ljava/lang/String; (UTF-8 here) and [J in a signature.
using CallValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string,
                               std::vector<std::int64_t>>;

struct StaticCall {
    std::string classPath;
    std::string method;
    std::string signature;
    std::vector<CallValue> arguments;
};

/// Implemented once per host. Called on the engine's thread.
class StaticCallHandler {
public:
    virtual ~StaticCallHandler() = default;

    /// Nothing when the method is missing, fails or gives null; std::monostate from a void method.
    virtual std::optional<CallValue> invoke(const StaticCall& call) = 0;
};

/// The handler is not owned. Without one every method is missing.
void setStaticCallHandler(StaticCallHandler* handler);

std::optional<CallValue> callStatic(const StaticCall& call);

/// The call's result, or `fallback` when it has none of that type.
template <class Result>
Result callStaticOr(const StaticCall& call, Result fallback) {
    const std::optional<CallValue> value = callStatic(call);
    const Result* result = value ? std::get_if<Result>(&*value) : nullptr;
    return result ? *result : fallback;
}

}  // namespace orvell
