/*
 * Passes requests for local notifications on to the host, where the same id serves to schedule and
 * to cancel.
 */
#include "engine/core/qnNotification.h"

#include "engine/host/qnHost.h"

void scheduleNotificationWithItem(int id, const std::string& title, const std::string& message,
                                  const std::string& action, int delaySeconds)
{
    qnHost::get().scheduleNotification({id, title, message, action, delaySeconds});
}

void cancelNotification(int id)
{
    qnHost::get().cancelNotification(id);
}
