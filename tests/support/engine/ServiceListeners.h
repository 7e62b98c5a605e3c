#pragma once

#include "engine/services/qnCommonAdManager.h"
#include "engine/services/qnGameCenter.h"
#include "engine/services/qnMessageBox.h"

namespace test {

/// Writes down sign-in results ("auth 0") and the answers of message boxes ("click 7 1").
class ServiceListener : public qnGameCenterListener, public qnEnginePopupListener {
public:
    explicit ServiceListener(std::vector<std::string>& heard) : m_heard(heard) {}

    void processGameCenterAuth(int result) override { m_heard.push_back("auth " + std::to_string(result)); }
    void clickPopupWindow(int dialogId, int button) override
    {
        m_heard.push_back("click " + std::to_string(dialogId) + " " + std::to_string(button));
    }

private:
    std::vector<std::string>& m_heard;
};

/// Writes down how its videos end: "ad 3 watched", "ad 0 skipped".
class AdScreen : public qnCommonAdManager {
public:
    explicit AdScreen(std::vector<std::string>& heard) : m_heard(heard) {}

    void onAdComplmented(AdNetwork type, const std::string& placement, bool skipped) override
    {
        m_heard.push_back("ad " + std::to_string(static_cast<int>(type)) + placement +
                          (skipped ? " skipped" : " watched"));
    }

private:
    std::vector<std::string>& m_heard;
};

} // namespace test
