#pragma once

#include "engine/core/qnSingleton.h"
#include "game/data/ids/Milestones.h"
#include "game/ui/windows/qnLayerTalkWindow.h"

#include <deque>

/// Shows the one-time messages one after another, and marks each complete as soon as it is on screen. One whose
/// parent goes is dropped.
class qnTutorial : public qnSingleton<qnTutorial>, private qnLayerTalkWindowListener {
public:
    /// Queues a Tutorial. False when it is waiting already, or is complete and not forced.
    /// The listener is told `endTalk(id)` when it has been read.
    bool showTutorial(rt::Node* parent, int id, qnLayerTalkWindowListener* listener = nullptr, bool force = false,
                      bool popIn = true);

private:
    struct Entry {
        int id;
        rt::WeakRef<rt::Node> parent;
        rt::WeakRef<qnLayerTalkWindowListener> listener;
        bool popIn;
    };

    /// Shows the head of the queue, unless a window is open.
    void showTutorial();
    void dropOrphans();
    void endTalk(int) override {}
    void endTalkForTutorial() override;

    std::deque<Entry> m_queue;
    rt::WeakRef<qnLayerTalkWindow> m_window;
};
