#pragma once

#include <string>

/// Has the platform show a local notification once the delay has passed.
void scheduleNotificationWithItem(int id, const std::string& title, const std::string& message,
                                  const std::string& action, int delaySeconds);

void cancelNotification(int id);
