#include "platform/android/JavaHost.h"

namespace jni {

std::optional<std::string> JavaHost::readAsset(const std::string& path)
{
    std::optional<std::string> content = getAssetsFile(path);
    if (!content)
        return std::nullopt;
    // The reader may hand over an array longer than the file, but its word never makes the file longer than the array.
    const int size = getAssetFileSize();
    if (size >= 0 && static_cast<std::size_t>(size) < content->size())
        content->resize(size);
    return content;
}

std::string JavaHost::getServerAddress()
{
    return STONEWHEEL_SERVER;
}

int JavaHost::showMessageBox(const qnMessageBoxRequest& box)
{
    return jni_showMessageBox(box.title, box.message, box.button1, box.button2);
}

void JavaHost::scheduleNotification(const qnLocalNotification& notification)
{
    jni_scheduleNotificationWithItem(notification.id, notification.title, notification.message, notification.action,
                                     notification.delaySeconds);
}

} // namespace jni
