#pragma once

#include "platform/desktop/host/Shell.h"

namespace desktop {

/// The shell of a run with no display: it keeps what it is shown, and answers every box with its first button.
struct RecordingShell : Shell {
    std::vector<qnMessageBoxRequest> messageBoxes;
    std::vector<qnLocalNotification> notifications;
    bool screenKeptAwake = false;

    int runMessageBox(const qnMessageBoxRequest& box) override
    {
        messageBoxes.push_back(box);
        return 0;
    }
    void showNotification(const qnLocalNotification& notification) override { notifications.push_back(notification); }
    void keepScreenAwake(bool awake) override { screenKeptAwake = awake; }
};

} // namespace desktop
