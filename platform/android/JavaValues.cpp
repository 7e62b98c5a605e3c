/*
 * Handles threads, local references, texts and byte arrays for the calls into Java. Once setJavaVm
 * has stored the VM, a LocalFrame finds the calling thread's environment, attaching the thread if
 * needed, and opens a reference frame for the converters to work in. Text crosses as byte arrays
 * that java.lang.String decodes or encodes.
 */
#include "platform/android/JavaValues.h"

namespace jni {
namespace {

// One toJavaString makes four local references: byte array, class, charset name and string. The
// four texts of showMessageBox thus take 16.
constexpr jint LOCAL_FRAME_CAPACITY = 32;
constexpr const char* STRING_CLASS = "java/lang/String";
constexpr const char* CHARSET = "UTF-8";

JavaVM* g_vm = nullptr;

/// Detaches, when its thread ends, a thread that the bridge attached.
struct Attachment {
    bool attached = false;

    ~Attachment()
    {
        if (attached && g_vm)
            g_vm->DetachCurrentThread();
    }
};

JNIEnv* currentEnv()
{
    void* env = nullptr;
    if (g_vm && g_vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED) {
        // Only threads that arrive detached get here, so Java's own threads are never detached by
        // this object. After a successful attach, GetEnv finds the environment and the branch is
        // skipped.
        thread_local Attachment attachment;
        attachment.attached = g_vm->AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK;
    }
    return static_cast<JNIEnv*>(env);
}

} // namespace

void setJavaVm(JavaVM* vm)
{
    g_vm = vm;
}

LocalFrame::LocalFrame() : m_env(currentEnv())
{
    if (m_env && m_env->PushLocalFrame(LOCAL_FRAME_CAPACITY) != JNI_OK) {
        // A failed push leaves an exception pending. The null environment tells users to stop, and
        // keeps the destructor from popping a frame that was never pushed.
        clearException(m_env);
        m_env = nullptr;
    }
}

LocalFrame::~LocalFrame()
{
    if (m_env)
        m_env->PopLocalFrame(nullptr);
}

// JNI allows hardly any calls while an exception is pending, so this must run before the next
// ordinary one.
bool clearException(JNIEnv* env)
{
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionClear();
    return true;
}

jstring toJavaString(JNIEnv* env, const std::string& text)
{
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(length);
    if (clearException(env))
        return nullptr;
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    jclass stringClass = env->FindClass(STRING_CLASS);
    jmethodID decode = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    jobject string = env->NewObject(stringClass, decode, bytes, env->NewStringUTF(CHARSET));
    return clearException(env) ? nullptr : static_cast<jstring>(string);
}

jobjectArray toJavaStrings(JNIEnv* env, const std::vector<std::string>& texts)
{
    const auto count = static_cast<jsize>(texts.size());
    jobjectArray array = env->NewObjectArray(count, env->FindClass(STRING_CLASS), env->NewStringUTF(""));
    if (clearException(env))
        return nullptr;
    for (jsize i = 0; i < count; ++i) {
        // A frame for each element keeps the number of local references constant however long the
        // vector is. The array itself holds on to the strings.
        const LocalFrame elementFrame;
        env->SetObjectArrayElement(array, i, toJavaString(env, texts[i]));
    }
    return array;
}

std::string toText(JNIEnv* env, jstring text)
{
    if (!text)
        return {};
    const LocalFrame frame;
    jmethodID encode = env->GetMethodID(env->FindClass(STRING_CLASS), "getBytes", "(Ljava/lang/String;)[B");
    jobject bytes = env->CallObjectMethod(text, encode, env->NewStringUTF(CHARSET));
    return clearException(env) ? "" : toBytes(env, static_cast<jbyteArray>(bytes)).value_or("");
}

std::optional<std::string> toBytes(JNIEnv* env, jbyteArray bytes)
{
    if (!bytes)
        return std::nullopt;
    const jsize length = env->GetArrayLength(bytes);
    std::string content(length, '\0');
    env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(content.data()));
    return content;
}

std::string defaultLanguage()
{
    const LocalFrame frame;
    JNIEnv* env = frame.env();
    if (!env)
        return {};
    // An attached native thread finds only system classes through FindClass, and Locale is one.
    jclass localeClass = env->FindClass("java/util/Locale");
    jmethodID getDefault = env->GetStaticMethodID(localeClass, "getDefault", "()Ljava/util/Locale;");
    jmethodID getLanguage = env->GetMethodID(localeClass, "getLanguage", "()Ljava/lang/String;");
    jobject locale = env->CallStaticObjectMethod(localeClass, getDefault);
    if (clearException(env))
        return {};
    jobject language = env->CallObjectMethod(locale, getLanguage);
    return clearException(env) ? "" : toText(env, static_cast<jstring>(language));
}

} // namespace jni
