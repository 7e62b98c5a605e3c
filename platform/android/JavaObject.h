#pragma once

#include "platform/android/JavaValues.h"

#include <cstdint>
#include <type_traits>

namespace jni {

class JavaMethod;

/// An object that the Java part registers, held by a global reference, with the methods that it must offer.
class JavaObject {
public:
    struct MethodName {
        const char* name;
        const char* signature;
    };

    /// @param idleMethods Looked up at registration like the rest, though the game never calls them.
    explicit JavaObject(std::vector<MethodName> idleMethods = {}) : m_idleMethods(std::move(idleMethods)) {}

    /// Takes the place of the earlier object. False, with nothing registered, when the object is null.
    bool registerObject(JNIEnv* env, jobject object);

private:
    friend class JavaMethod;

    jobject m_object = nullptr;
    std::vector<JavaMethod*> m_methods;
    std::vector<MethodName> m_idleMethods;
};

/// One method of a JavaObject. Before registration, or when the method is missing or throws, a call gives the empty
/// result of its type and leaves no exception pending.
class JavaMethod {
public:
    using Bytes = std::optional<std::string>;

    JavaMethod(JavaObject& owner, const char* name, const char* signature);
    JavaMethod(const JavaMethod&) = delete;
    JavaMethod& operator=(const JavaMethod&) = delete;

    /// Result is void, bool, int, std::string or Bytes.
    template <class Result = void, class... Arguments>
    Result call(const Arguments&... arguments) const
    {
        if (!isCallable())
            return Result();
        const LocalFrame frame;
        if (!frame.env())
            return Result();
        const std::vector<jvalue> values{toValue(frame.env(), arguments)...};
        return invoke<Result>(frame.env(), values.data());
    }

private:
    friend class JavaObject;

    static jvalue toValue(JNIEnv*, bool value) { return {.z = static_cast<jboolean>(value)}; }
    static jvalue toValue(JNIEnv*, int value) { return {.i = value}; }
    static jvalue toValue(JNIEnv*, std::int64_t value) { return {.j = value}; }
    static jvalue toValue(JNIEnv*, double value) { return {.d = value}; }
    static jvalue toValue(JNIEnv* env, const std::string& value) { return {.l = toJavaString(env, value)}; }
    static jvalue toValue(JNIEnv* env, const std::vector<std::string>& value)
    {
        return {.l = toJavaStrings(env, value)};
    }

    template <class Result>
    Result invoke(JNIEnv* env, const jvalue* values) const
    {
        jobject object = m_owner.m_object;
        if constexpr (std::is_void_v<Result>) {
            env->CallVoidMethodA(object, m_id, values);
            threw(env);
        } else if constexpr (std::is_same_v<Result, bool>) {
            const jboolean result = env->CallBooleanMethodA(object, m_id, values);
            return !threw(env) && result;
        } else if constexpr (std::is_same_v<Result, int>) {
            const jint result = env->CallIntMethodA(object, m_id, values);
            return threw(env) ? 0 : result;
        } else {
            jobject result = env->CallObjectMethodA(object, m_id, values);
            if (threw(env))
                return Result();
            if constexpr (std::is_same_v<Result, Bytes>)
                return toBytes(env, static_cast<jbyteArray>(result));
            else
                return toText(env, static_cast<jstring>(result));
        }
    }

    bool isCallable() const;
    /// Clears and logs the exception of the call just made.
    bool threw(JNIEnv* env) const;

    JavaObject& m_owner;
    JavaObject::MethodName m_name;
    jmethodID m_id = nullptr;
};

} // namespace jni
