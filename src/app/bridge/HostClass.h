// The host's classes, and calls to their static methods with a signature made from the C++ types.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/platform/StaticCall.h"

namespace orvell {

// Compares exact types, without conversions. A string literal or an unsigned number therefore
// stops the build at the assertion below, and callers have to pass a std::string or a signed type.
template <class T>
constexpr const char* javaTypeOf() {
    if constexpr (std::is_void_v<T>)
        return "V";
    else if constexpr (std::is_same_v<T, bool>)
        return "Z";
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return "I";
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return "J";
    else if constexpr (std::is_same_v<T, float>)
        return "F";
    else if constexpr (std::is_same_v<T, std::vector<std::int64_t>>)
        return "[J";
    else {
        static_assert(std::is_same_v<T, std::string>, "this type cannot be passed to the host");
        return "Ljava/lang/String;";
    }
}

// The argument types alone decide which Java method is meant. A Java long needs a std::int64_t,
// since a plain int gives "I" where the method has "J".
struct HostClass {
    const char* path;

    /// A missing method gives 0, false or the empty text.
    template <class Result = void, class... Args>
    Result call(const char* method, const Args&... arguments) const {
        // The fold appends the codes from left to right: an int and a float with a bool result
        // give "(IF)Z".
        const std::string signature =
            (std::string("(") + ... + javaTypeOf<Args>()) + ")" + javaTypeOf<Result>();
        const StaticCall request{path, method, signature, {CallValue(arguments)...}};
        if constexpr (std::is_void_v<Result>) {
            callStatic(request);
        } else {
            // Result() is value-initialised, which is where the fallback for a missing method
            // comes from.
            return callStaticOr(request, Result());
        }
    }
};

constexpr HostClass kUtilities{"com/quorvel/util/JniMethods"};
constexpr HostClass kActivity{"com/quorvel/pelmorad2/AppActivity"};
constexpr HostClass kRewardVideo{"com/quorvel/util/AdmobReward"};

}  // namespace orvell
