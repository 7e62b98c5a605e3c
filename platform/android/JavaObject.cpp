/*
 * Links JavaObjects to the Java instances they stand for. Registration stores a global reference
 * and looks up the id of each attached method; isCallable and threw then guard the calls that
 * JavaMethod::call makes.
 */
#include "platform/android/JavaObject.h"

#include "runtime/core/Log.h"

namespace jni {
namespace {

void logMissing(const JavaObject::MethodName& method)
{
    rt::log(rt::LogPriority::Error, std::string("The Java method ") + method.name + method.signature + " is missing");
}

jmethodID lookUp(JNIEnv* env, jclass objectClass, const JavaObject::MethodName& method)
{
    jmethodID id = env->GetMethodID(objectClass, method.name, method.signature);
    // A failed lookup leaves an exception pending, which must go before the next JNI call. The
    // null id then keeps the method from being called.
    if (clearException(env))
        logMissing(method);
    return id;
}

} // namespace

bool JavaObject::registerObject(JNIEnv* env, jobject object)
{
    if (m_object)
        env->DeleteGlobalRef(m_object);
    // The reference passed in ends with the native call; a global one outlives it.
    m_object = object ? env->NewGlobalRef(object) : nullptr;
    if (!m_object)
        return false;

    jclass objectClass = env->GetObjectClass(m_object);
    for (JavaMethod* method : m_methods)
        method->m_id = lookUp(env, objectClass, method->m_name);
    for (const MethodName& method : m_idleMethods)
        lookUp(env, objectClass, method);
    return true;
}

JavaMethod::JavaMethod(JavaObject& owner, const char* name, const char* signature)
    : m_owner(owner), m_name{name, signature}
{
    // The owner keeps this address, so the method must never move.
    owner.m_methods.push_back(this);
}

bool JavaMethod::isCallable() const
{
    // Silent before registration; afterwards each call to a missing method logs again.
    if (m_owner.m_object && !m_id)
        logMissing(m_name);
    return m_owner.m_object && m_id;
}

bool JavaMethod::threw(JNIEnv* env) const
{
    if (!clearException(env))
        return false;
    rt::log(rt::LogPriority::Error, std::string("The Java method ") + m_name.name + " threw an exception");
    return true;
}

} // namespace jni
