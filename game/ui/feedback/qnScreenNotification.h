#pragma once

#include "engine/core/qnSingleton.h"
#include "engine/core/qnTypes.h"
#include "runtime/text/Label.h"

#include <functional>
#include <string>
#include <vector>

/// Whether what a notice tells of is still so. Empty for plain news, which always holds.
using NoticeCondition = std::function<bool()>;

/// One notice line: it stands for a while and then fades.
class qnScreenNotification : public rt::Node {
public:
    qnScreenNotification(const std::string& text, const qnColorF& color, NoticeCondition stillHolds);

    /// False once it has faded away.
    bool age(float dt);
    /// Whether it stands, not yet fading, with this text in this colour.
    bool says(const std::string& text, const qnColorF& color) const;
    bool stillHolds() const { return !m_stillHolds || m_stillHolds(); }

private:
    rt::Ref<rt::Label> m_label;
    std::string m_text;
    qnColorF m_color;
    NoticeCondition m_stillHolds;
    float m_remainTime; ///< Seconds of standing, or of fading.
    bool m_fading = false;
};

/// The notice lines at the top left of the screen. A new one pushes the others up. While a window, a popup or a board
/// is up, they wait, hidden, since they would be drawn over it; when it goes, a line whose condition no longer holds
/// is dropped, as the player may have seen to it in the window. A line that stands already is not told twice.
class qnScreenNotificationManager : public qnSingleton<qnScreenNotificationManager> {
public:
    void init() {}
    /// Adds nothing when the condition does not hold, or when the same text in the same colour stands already.
    void addNotification(rt::Node& parent, const std::string& text, const qnColorF& color = COLOR_WHITE,
                         NoticeCondition stillHolds = {});
    /// The screen that shows the lines calls it every frame.
    void update(float dt);
    /// Forgets the lines, which go with their scene.
    void clearNotification()
    {
        m_lines.clear();
        m_waited = false;
    }

private:
    /// The newest line at its spot, each older one a line higher.
    void layOut();
    /// Shows the lines that are up and clear of the top edge, unless they wait.
    void showLines(bool waiting);
    /// Removes the lines for which the test is true, and closes the gaps that they leave.
    void removeLines(const std::function<bool(qnScreenNotification&)>& goes);

    std::vector<rt::WeakRef<qnScreenNotification>> m_lines;
    bool m_waited = false; ///< Since the lines were last shown.
};
