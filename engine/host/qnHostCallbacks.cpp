/*
 * Turns the platform's answers into tasks for the game thread. Answers for a listener go through
 * one template that names a slot of qnServiceState and reads it when the task runs; dialog clicks
 * are routed by dialog id instead.
 */
#include "engine/host/qnHostCallbacks.h"

#include "engine/host/qnHost.h"
#include "engine/services/qnAdNetworks.h"
#include "engine/services/qnGameCenter.h"
#include "engine/services/qnMessageBox.h"
#include "runtime/core/Post.h"

namespace {

// The slot is a pointer to member, so the task carries no listener address. With the host gone or
// the slot empty by then, the answer is dropped.
template <class Listener, class Call>
void postToListener(Listener* qnServiceState::*slot, Call call)
{
    rt::post([slot, call = std::move(call)] {
        if (qnHost* host = qnHost::find(); host && host->serviceState().*slot)
            call(*(host->serviceState().*slot));
    });
}

} // namespace

void postGameCenterAuth(int result)
{
    postToListener(&qnServiceState::gameCenterListener,
                   [result](qnGameCenterListener& listener) { listener.processGameCenterAuth(result); });
}

void postDialogClick(int dialogId, int button)
{
    rt::post([dialogId, button] { routeDialogClick(dialogId, button); });
}

void postUnityVideoCompleted(const std::string& placement, bool skipped)
{
    // The placement is captured by copy, because the caller's string may be gone when the task
    // runs.
    postToListener(&qnServiceState::unityAdsListener, [placement, skipped](qnUnityAdsManagerListener& listener) {
        listener.OnVideoCompleted(placement, skipped);
    });
}

void postAdmobVideoCompleted(const std::string& unitId, double amount)
{
    postToListener(&qnServiceState::admobListener, [unitId, amount](qnAdmobManagerListener& listener) {
        listener.OnAdmobVideoCompleted(unitId, amount);
    });
}

void postAdmobVideoClosed()
{
    postToListener(&qnServiceState::admobListener,
                   [](qnAdmobManagerListener& listener) { listener.OnAdmobVideoClosed(); });
}
