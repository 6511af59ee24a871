// Texts between the game's UTF-8 and Java's UTF-16.
//
// JNI's own conversions use "modified" UTF-8, which spells characters outside the basic plane differently
// and makes a checking VM abort on ordinary UTF-8, so they are not used.
#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

namespace orvell::jni {

/// A new local reference. Bytes that are not UTF-8 become the replacement character.
jstring toJava(JNIEnv& env, std::string_view text);
/// Nothing for null. Half a surrogate pair becomes the replacement character.
std::optional<std::string> fromJava(JNIEnv& env, jstring text);

}  // namespace orvell::jni
