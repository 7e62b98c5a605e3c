#pragma once

#include "engine/host/qnHost.h"

namespace desktop {

/// What the desktop host needs of the user's session: the window implements it for real, the pilot by recording.
class Shell {
public:
    virtual ~Shell() = default;

    /// Returns, once the box is answered, the index of the button.
    virtual int runMessageBox(const qnMessageBoxRequest& box) = 0;
    virtual void showNotification(const qnLocalNotification& notification) = 0;
    virtual void keepScreenAwake(bool awake) = 0;
};

} // namespace desktop
