/*
 * Makes a static Java call from a class path, a method name, a signature and a list of arguments.
 * The environment of the current thread is fetched, a local frame is opened, the class and method
 * are looked up, the arguments are converted, and the signature's result type picks the JNI
 * function. Exceptions raised on the way stay pending until invoke clears them and drops the
 * result.
 */
#include "host/jni/JavaCalls.h"

#include "engine/core/Log.h"
#include "host/jni/JavaText.h"

namespace orvell::jni {
namespace {

/// Besides one for each argument: the class and the result.
constexpr jint kExtraReferences = 2;

struct ToJavaValue {
    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(std::int32_t value) const { return {.i = value}; }
    jvalue operator()(std::int64_t value) const { return {.j = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(const std::string& text) const { return {.l = toJava(env, text)}; }
    jvalue operator()(const std::vector<std::int64_t>& numbers) const {
        const std::vector<jlong> longs(numbers.begin(), numbers.end());
        const auto size = static_cast<jsize>(longs.size());
        const jlongArray array = env.NewLongArray(size);
        // A failed allocation gives null with an exception pending, which lookUpAndCall finds
        // right after this argument.
        if (array) env.SetLongArrayRegion(array, 0, size, longs.data());
        return {.l = array};
    }

    JNIEnv& env;
};

std::optional<CallValue> callMethod(JNIEnv& env, jclass type, jmethodID method, char resultKind,
                                    const jvalue* arguments) {
    switch (resultKind) {
        case 'V': env.CallStaticVoidMethodA(type, method, arguments); return std::monostate();
        case 'Z': return env.CallStaticBooleanMethodA(type, method, arguments) != JNI_FALSE;
        case 'I': return std::int32_t{env.CallStaticIntMethodA(type, method, arguments)};
        case 'J': return std::int64_t{env.CallStaticLongMethodA(type, method, arguments)};
        case 'F': return env.CallStaticFloatMethodA(type, method, arguments);
        case 'L': {
            const jobject text = env.CallStaticObjectMethodA(type, method, arguments);
            // Checked before the conversion, because fromJava calls further JNI functions, which
            // must not run with an exception pending. The cast below means that an object result
            // has to be a String.
            if (env.ExceptionCheck()) return std::nullopt;
            return fromJava(env, static_cast<jstring>(text));
        }
        // Other result types, such as arrays, give nothing, and the method is not called.
        default: return std::nullopt;
    }
}

/// Stops at the first failure, whose exception is left for the caller to clear.
std::optional<CallValue> lookUpAndCall(JNIEnv& env, const StaticCall& call) {
    const jclass type = env.FindClass(call.classPath.c_str());
    if (!type) return std::nullopt;
    const jmethodID method = env.GetStaticMethodID(type, call.method.c_str(), call.signature.c_str());
    if (!method) return std::nullopt;

    std::vector<jvalue> arguments;
    for (const CallValue& argument : call.arguments) {
        arguments.push_back(std::visit(ToJavaValue{env}, argument));
        if (env.ExceptionCheck()) return std::nullopt;
    }
    // The result type is the character after the closing bracket: "(ILjava/lang/String;)Z" gives
    // 'Z'.
    return callMethod(env, type, method, call.signature[call.signature.find(')') + 1], arguments.data());
}

}  // namespace

std::optional<CallValue> JavaCalls::invoke(const StaticCall& call) {
    JNIEnv* env = nullptr;
    // This fails on a thread that is not attached to the VM. Such a thread is not attached here;
    // the call just gives nothing.
    if (m_vm.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return std::nullopt;

    // One step can make any number of calls before it returns to Java, so each gets a frame of its own.
    const bool framed = env->PushLocalFrame(static_cast<jint>(call.arguments.size()) + kExtraReferences) == 0;
    // A frame that cannot be pushed leaves an OutOfMemoryError pending. The check below clears
    // that one as well, and there is then no frame to pop.
    std::optional<CallValue> result = framed ? lookUpAndCall(*env, call) : std::nullopt;
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        logInfo("%s.%s is missing or threw", call.classPath.c_str(), call.method.c_str());
        result.reset();
    }
    // By now the result is held in C++ types, so it outlives the references that go with the
    // frame.
    if (framed) env->PopLocalFrame(nullptr);
    return result;
}

}  // namespace orvell::jni
