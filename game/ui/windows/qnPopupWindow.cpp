/*
 * Builds one message box from a request, shows it and passes on the answer. A button tells the
 * listener and then closes the popup, while the back key closes it without telling anyone. Both
 * ways out go through close, which has the manager show the next request. A popup destroyed
 * without close posts that step from its destructor, so the queue does not stall.
 */
#include "game/ui/windows/qnPopupWindow.h"

#include "engine/core/qnLogger.h"
#include "game/data/hub/qnGame.h"
#include "game/ui/Layout.h"
#include "game/ui/Sounds.h"
#include "game/ui/windows/qnPopupWindowManager.h"
#include "runtime/core/Post.h"

#include <algorithm>

namespace {

constexpr const char* BOX_SPRITE = "ui/popup_0";
constexpr float BOX_RAISE = 50;
constexpr float BUTTON_SPACING = 200;
constexpr float BUTTON_DROP = 20; ///< Below where the bottom of a centred box would be.

} // namespace

qnPopupWindow* qnPopupWindow::make(const qnPopupWindowData& request)
{
    if (!request.parent)
        return nullptr;
    auto* popup = rt::make<qnPopupWindow>(request);
    request.parent->addChild(popup, request.zOrder);
    popup->popIn();
    return popup;
}

qnPopupWindow::~qnPopupWindow()
{
    // It went with its scene. The queue moves on once that is quite gone.
    if (!m_closed)
        rt::post([] {
            if (qnPopupWindowManager* manager = qnPopupWindowManager::getInstance())
                manager->showPopup();
        });
}

bool qnPopupWindow::init()
{
    qnModalLayer::init();
    listenToTouches();
    holdTalks();

    qnSprite* box = makeSprite(BOX_SPRITE);
    qnGame::getInstance()->addReservedRemoveSprite(BOX_SPRITE);
    const rt::Vec2 size = box->getContentSize();
    // The box stands BOX_RAISE above the middle. At scale 1 a box 400 high has its top 250 above
    // the window's centre and its bottom 150 below it, while the buttons are centred 220 below,
    // clear of its edge by 70.
    const rt::Vec2 top = windowCentre() + rt::Vec2(0, size.y / 2 + BOX_RAISE) * uiScale();
    place(*this, box, {.at = top, .anchor = rt::ANCHOR_TOP, .scale = uiScale()});
    const rt::Vec2 offset = m_request.contentOffset;
    place(*box, m_request.content.get(), {.at = {size.x / 2 + offset.x, size.y - offset.y}});
    addButtons(size.y);
    return true;
}

void qnPopupWindow::addButtons(float boxHeight)
{
    rt::Menu* menu = addMenu(*this);
    const bool isPair = std::ranges::count(m_request.buttons, PopupButton::None) == 0;
    rt::Vec2 offset{isPair ? -BUTTON_SPACING / 2 : 0, -boxHeight / 2 - BUTTON_DROP};
    // Counts only the buttons that are shown, so the listener hears a place and not a kind: a lone
    // Cancel reports 0, just as a lone Ok does.
    int index = 0;
    for (const PopupButton kind : m_request.buttons) {
        if (kind == PopupButton::None)
            continue;
        addButton(*menu, kind == PopupButton::Ok ? "ui/button_5" : "ui/button_4", index++,
                  windowCentre() + offset * uiScale(), [this](int id) { menuCallback(id); })
            ->setAnchorPoint(rt::ANCHOR_CENTRE);
        offset.x += BUTTON_SPACING;
    }
}

void qnPopupWindow::menuCallback(int button)
{
    playUiSound(UiSound::TAP);
    qnLogger::log(LogLevel::Debug, "qnPopupWindow::menuCallback click=%d", button);
    if (m_request.listener)
        m_request.listener->clickPopupWindow(m_request.id, button, m_request.data);
    close();
}

void qnPopupWindow::close()
{
    // Set first, so that the destructor does not ask for the next popup a second time. The removal
    // comes last, since it can destroy this object.
    m_closed = true;
    qnGame::getInstance()->removeKeyboardListenerForBackButton(this);
    qnPopupWindowManager::getInstance()->closePopup();
    removeFromParent();
}
