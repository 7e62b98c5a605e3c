#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <vector>

namespace jni {

void setJavaVm(JavaVM* vm);

/// The calling thread's Java environment (the thread is attached when needed) and a frame that releases every local
/// reference made while this lives.
class LocalFrame {
public:
    LocalFrame();
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame();

    /// Null when there is no Java to call.
    JNIEnv* env() const { return m_env; }

private:
    JNIEnv* m_env = nullptr;
};

/// Clears a pending Java exception; true when there was one.
bool clearException(JNIEnv* env);

// Texts cross as true UTF-8. JNI's own string functions use a variant that mangles characters beyond the basic plane.

jstring toJavaString(JNIEnv* env, const std::string& text);
jobjectArray toJavaStrings(JNIEnv* env, const std::vector<std::string>& texts);
/// A null string gives empty text.
std::string toText(JNIEnv* env, jstring text);
/// A null array gives nothing.
std::optional<std::string> toBytes(JNIEnv* env, jbyteArray bytes);

/// The language of Java's default locale.
std::string defaultLanguage();

} // namespace jni
