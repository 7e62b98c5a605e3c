#pragma once

#include <string>

// How a host answers. Each function may be called on any thread: it posts to the game thread, and only there looks
// for the listener, so one that has gone in the meantime is not called.

void postGameCenterAuth(int result);
void postDialogClick(int dialogId, int button);
void postUnityVideoCompleted(const std::string& placement, bool skipped);
void postAdmobVideoCompleted(const std::string& unitId, double amount);
void postAdmobVideoClosed();
