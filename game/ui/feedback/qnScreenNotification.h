#pragma once

#include "engine/core/qnSingleton.h"
#include "engine/core/qnTypes.h"
#include "runtime/text/Label.h"

#include <string>
#include <vector>

/// One notice line: it stands for a while and then fades.
class qnScreenNotification : public rt::Node {
public:
    qnScreenNotification(const std::string& text, const qnColorF& color);

    /// False once it has faded away.
    bool age(float dt);

private:
    rt::Ref<rt::Label> m_label;
    float m_remainTime; ///< Seconds of standing, or of fading.
    bool m_fading = false;
};

/// The notice lines at the top left of the screen. A new one pushes the others up. While a window, a popup or a board
/// is up, they wait, hidden, since they would be drawn over it.
class qnScreenNotificationManager : public qnSingleton<qnScreenNotificationManager> {
public:
    void init() {}
    void addNotification(rt::Node& parent, const std::string& text, const qnColorF& color = COLOR_WHITE);
    /// The screen that shows the lines calls it every frame.
    void update(float dt);
    /// Forgets the lines, which go with their scene.
    void clearNotification() { m_lines.clear(); }

private:
    /// Shows the lines that are up and clear of the top edge, unless they wait.
    void showLines(bool waiting);

    std::vector<rt::WeakRef<qnScreenNotification>> m_lines;
};
