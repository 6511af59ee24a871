// The game's static calls, made on Java classes.
#pragma once

#include <jni.h>

#include "engine/platform/StaticCall.h"

namespace orvell::jni {

/// A missing class or method, a null result and a thrown exception all give nothing, and leave no exception
/// pending and no local reference behind.
class JavaCalls : public StaticCallHandler {
public:
    explicit JavaCalls(JavaVM& vm) : m_vm(vm) {}

    std::optional<CallValue> invoke(const StaticCall& call) override;

private:
    JavaVM& m_vm;
};

}  // namespace orvell::jni
