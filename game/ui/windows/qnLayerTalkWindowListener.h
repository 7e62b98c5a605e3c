#pragma once

#include "runtime/core/Ref.h"

/// Hears that a talk is over, unless it is gone by then.
class qnLayerTalkWindowListener : public rt::Watchable {
public:
    virtual ~qnLayerTalkWindowListener() = default;
    /// Nothing holds the talk back any longer, and it is about to come on screen: the time to bring what it speaks of
    /// into view, where the talk then looks for it. Told once.
    /// @param step The number that was given with the listener.
    virtual void prepareTalk(int /*step*/) {}
    /// The talk has come on screen, which waits for any popup that is up.
    /// @param step The number that was given with the listener.
    virtual void beginTalk(int /*step*/) {}
    /// @param step The number that was given with the listener.
    virtual void endTalk(int step) = 0;
    /// For the tutorial's listener. It is also told, a frame later, of a window that went with its scene.
    virtual void endTalkForTutorial() {}
};
