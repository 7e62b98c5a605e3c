/*
 * Builds the settings window and keeps its buttons in step with the saved settings. A table
 * describes the switches, and a button's id leads back to its entry there and to the picture it
 * carries. A tap runs through `menuCallback`, which applies the change, saves it and then calls
 * `updateConfig` to show the right buttons. The window holds no copy of a setting: what it shows
 * is read from the save each time.
 */
#include "game/lobby/settings/qnWindowConfig.h"

#include "engine/audio/qnBGM.h"
#include "engine/core/qnEngineRoot.h"
#include "engine/core/qnLogger.h"
#include "game/data/hub/qnGame.h"
#include "game/data/save/CurrentSave.h"
#include "game/lobby/help/qnWindowHelp.h"
#include "game/ui/Sounds.h"
#include "game/ui/Texts.h"
#include "game/ui/windows/qnPopupWindowManager.h"

namespace {

/// Each switch has two buttons after these, of which one shows: first that of its `on` picture, then the other.
enum : int { HELP_BUTTON, ABOUT_BUTTON, SERVICE_BUTTON, FIRST_SWITCH_BUTTON };

constexpr rt::Vec2 ORIGIN_FROM_CENTRE{-336, 264};

// From the origin, which is the background's top-left corner.
constexpr rt::Vec2 OK_TOP_CENTRE{336, -458};
constexpr rt::Vec2 HELP_POS{81, -345};
constexpr rt::Vec2 ABOUT_POS{230, -345};
constexpr rt::Vec2 SERVICE_POS{383, -356};
constexpr rt::Vec2 AUDIO_PANEL{92, -134};
constexpr rt::Vec2 LANGUAGE_PANEL{254, -134};
constexpr rt::Vec2 BLOOD_PANEL{416, -134};
constexpr rt::Vec2 PUSH_POS{134, -90};
constexpr rt::Vec2 IDLE_POS{334, -90};

// From a panel's top-left corner.
constexpr rt::Vec2 UPPER_SWITCH{28, -58};
constexpr rt::Vec2 LOWER_SWITCH{28, -143};

constexpr rt::Vec2 CONNECTION_POS{39, 23};
constexpr TextLook CONNECTION_LOOK{.size = 20, .box = {162, 32}, .vertical = rt::VAlign::Centre};
constexpr float CONNECTION_CHECK_SECONDS = 1;

constexpr int ABOUT_FONT_SIZE = 22;
constexpr rt::Vec2 ABOUT_OFFSET{0, 120};

void switchMusic(bool on)
{
    save().setUseBgm(on);
    qnBGM& music = *qnBGM::getInstance();
    if (!on) {
        music.pause(false);
        return;
    }
    music.resume(false);
    // A game that was launched with the music off has no track to resume.
    music.play(Music::WORLD);
}

// The setting is stored first, because `init` is not told the language. The connection label
// follows when `updateConfig` fetches its text again.
void switchEnglish(bool on)
{
    save().setLanguage(on ? Language::English : Language::Korean);
    qnStringManager::getInstance()->init();
}

void switchPush(bool on)
{
    save().setUsePush(on);
    if (on)
        qnGame::getInstance()->updateAllPush();
    else
        qnGame::getInstance()->cancelAllPush();
}

void switchIdleTimer(bool on)
{
    save().setEnableIdleTimer(on);
    // The engine's call has the opposite sense: switching on lets the idle timer run, so it passes
    // false.
    qnEngineRoot::setIdleTimerDisabled(!on);
}

// What one switch needs. Both functions are plain pointers, so the lambdas in the table cannot
// capture anything and reach the settings through `save()`.
struct Switch {
    rt::Vec2 position;
    const char* onSprite;
    const char* offSprite;
    bool (*isOn)();
    void (*set)(bool on);
};

constexpr const char* ON = "ui/pobutton_0";
constexpr const char* OFF = "ui/pobutton_1";

// The order sets the button ids: the first entry gets 3 and 4, the last 13 and 14. The save stores
// whether blood is hidden, so that entry negates both on reading and on writing. Each language but
// Korean counts as on.
const Switch SWITCHES[] = {
    {AUDIO_PANEL + UPPER_SWITCH, ON, OFF, [] { return save().isUseBgm(); }, switchMusic},
    {AUDIO_PANEL + LOWER_SWITCH, ON, OFF, [] { return save().isUseSound(); }, [](bool on) { save().setUseSound(on); }},
    {LANGUAGE_PANEL + LOWER_SWITCH, "ui/pobutton_3", "ui/pobutton_2",
     [] { return save().getLanguage() != Language::Korean; }, switchEnglish},
    {BLOOD_PANEL + LOWER_SWITCH, ON, OFF, [] { return !save().isHideBloodEffect(); },
     [](bool on) { save().setHideBloodEffect(!on); }},
    {PUSH_POS, "uigame/push_0", "uigame/push_1", [] { return save().isUsePush(); }, switchPush},
    {IDLE_POS, "uigame/idle_0", "uigame/idle_1", [] { return save().isEnabledIdleTimer(); }, switchIdleTimer},
};

// Takes ids from FIRST_SWITCH_BUTTON up. Id 8 gives (8 - 3) / 2 = 2, the language switch, and
// since 5 is odd, `showsOn` tells that it is the button with the `off` picture.
const Switch& getSwitch(int buttonId)
{
    return SWITCHES[(buttonId - FIRST_SWITCH_BUTTON) / 2];
}

bool showsOn(int buttonId)
{
    return (buttonId - FIRST_SWITCH_BUTTON) % 2 == 0;
}

} // namespace

void qnWindowConfig::initWindow(bool modal)
{
    qnWindowCommon::initWindow(modal);
    // The background comes first, since the other parts are placed from `m_bgPos`.
    addCommonBg("ui/popup_0", windowCentre() + ORIGIN_FROM_CENTRE * uiScale());
    addOkButtton(m_bgPos + OK_TOP_CENTRE * uiScale());
    initConfig();
    // Until this runs, both buttons of each switch are visible on top of each other.
    updateConfig();
    // The sign-in state can change without a tap in this window, so the label is looked up again
    // every second.
    schedule("connection", CONNECTION_CHECK_SECONDS, [this](float) { updateConnectionInfo(); });
}

void qnWindowConfig::initConfig()
{
    const auto addPanel = [this](const char* sprite, rt::Vec2 offset) {
        addSprite(*this, sprite, {.at = m_bgPos + offset * uiScale(), .scale = uiScale()});
    };
    addPanel("ui/pobutton_4", AUDIO_PANEL);
    addPanel("ui/pobutton_5", LANGUAGE_PANEL);
    addPanel("ui/pobutton_6", BLOOD_PANEL);

    m_menu = addMenu(*this);
    const auto add = [this](int id, const char* sprite, rt::Vec2 offset) {
        qnSprite* image = makeSprite(sprite);
        // The tag carries the id, by which `updateConfig` tells the buttons apart.
        addButton(*m_menu, image, id, m_bgPos + offset * uiScale(), [this](int tag) { menuCallback(tag); })->setTag(id);
        return image;
    };
    add(HELP_BUTTON, "ui/pobutton_7", HELP_POS);
    add(ABOUT_BUTTON, "ui/pobutton_8", ABOUT_POS);
    // The label hangs on the button's picture and starts empty; `updateConnectionInfo` fills it.
    m_connectionLabel = addText(*add(SERVICE_BUTTON, "ui/pobutton_9", SERVICE_POS), "", CONNECTION_LOOK,
                                {.at = CONNECTION_POS, .anchor = rt::ANCHOR_LEFT});
    int id = FIRST_SWITCH_BUTTON;
    for (const Switch& setting : SWITCHES) {
        // Both buttons share one position, and `id++` gives the `on` picture the even offset that
        // `showsOn` expects.
        add(id++, setting.onSprite, setting.position);
        add(id++, setting.offSprite, setting.position);
    }
}

void qnWindowConfig::updateConfig()
{
    for (rt::Node* button : m_menu->getChildren()) {
        // A button shows when its picture agrees with the setting. With music on, id 3 is visible
        // and id 4 hidden. The three buttons below FIRST_SWITCH_BUTTON stay as they are.
        if (const int id = button->getTag(); id >= FIRST_SWITCH_BUTTON)
            button->setVisible(showsOn(id) == getSwitch(id).isOn());
    }
    updateConnectionInfo();
}

void qnWindowConfig::updateConnectionInfo()
{
    const bool connected = qnGame::getInstance()->isGameCenterSignedIn();
    m_connectionLabel->setString(getText(connected ? "msg_connected" : "msg_not_connected"));
}

void qnWindowConfig::menuCallback(int id)
{
    qnLogger::log(LogLevel::Debug, "qnWindowConfig::menuCallback click=%d", id);
    switch (id) {
    case HELP_BUTTON:
        // Help and about leave early: they take this window down and play the tap sound
        // themselves, and have no setting to save.
        showHelp();
        return;
    case ABOUT_BUTTON:
        showAbout();
        return;
    case SERVICE_BUTTON:
        if (qnGame::getInstance()->isGameCenterSignedIn())
            gcSignOut();
        else
            gcSignIn();
        break;
    default:
        // The visible picture tells the present state, so a tap asks for the opposite: id 3 shows
        // music on and therefore switches it off.
        getSwitch(id).set(!showsOn(id));
    }
    playUiSound(UiSound::TAP);
    save().saveConfig();
    // Has to follow the change, because the buttons are chosen from the settings as they now
    // stand.
    updateConfig();
}

void qnWindowConfig::showHelp()
{
    // Opened while this window still has a parent to hand over; removing itself comes last, as the
    // window may not outlive it.
    qnWindowHelp::make(*getParent(), ZOrder::WINDOW);
    playUiSound(UiSound::TAP);
    removeFromParent();
}

void qnWindowConfig::showAbout()
{
    // The popup is attached to the parent, not to this window, so it stays up when the window
    // closes. `getParent` has to be read before that.
    qnPopupWindowManager::getInstance()->addPopupWindow(
        getParent(), getText("msg_about", qnEngineRoot::getVersionString(), qnEngineRoot::getUUID()), COLOR_WHITE,
        PopupButton::Ok, PopupButton::None, ABOUT_FONT_SIZE, rt::HAlign::Centre, rt::VAlign::Top, ABOUT_OFFSET, nullptr,
        nullptr, ZOrder::POPUP);
    closeWindow();
    playUiSound(UiSound::TAP);
}
