#pragma once

#include <string>
#include <vector>

/// Told when a message box of the platform is answered. Once destroyed it is told nothing.
class qnEnginePopupListener {
public:
    qnEnginePopupListener() = default;
    qnEnginePopupListener(const qnEnginePopupListener&) = delete;
    qnEnginePopupListener& operator=(const qnEnginePopupListener&) = delete;
    virtual ~qnEnginePopupListener();

    virtual void clickPopupWindow(int dialogId, int button) = 0;

private:
    friend int showMessageBox(const std::string&, const std::string&, const std::string&, const std::string&,
                              qnEnginePopupListener*);

    std::vector<int> m_dialogIds;
};

/// Has the host show a box, and keeps the listener (which may be null) in the engine root until the box is answered.
/// Returns the dialog id.
int showMessageBox(const std::string& title, const std::string& message, const std::string& button1,
                   const std::string& button2, qnEnginePopupListener* listener);

/// Hands the answer of a box to its listener. Game thread only.
void routeDialogClick(int dialogId, int button);
