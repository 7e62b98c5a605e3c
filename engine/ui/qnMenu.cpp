/*
 * Puts image buttons into menus and animates popups. The overloads that take an id or a single
 * node both end in the one that takes three images, which alone creates, sizes, places and adds
 * the item. The shader from setDisabledMenuShader is read only when a button is made from an id,
 * so it has to be set before then; images that the caller supplies are left as they are.
 */
#include "engine/ui/qnMenu.h"

#include "engine/core/qnEngineRoot.h"
#include "engine/sprite/qnSpriteManager.h"
#include "runtime/Director.h"
#include "runtime/action/Actions.h"
#include "runtime/render/Shader.h"
#include "runtime/scene/Scheduler.h"

namespace {

constexpr float POPUP_START_SCALE = 0.3f;
constexpr float POPUP_PEAK_SCALE = 1.1f;
constexpr float POPUP_GROW_SECONDS = 0.3f;
constexpr float POPUP_SETTLE_SECONDS = 0.1f;
constexpr float POPUP_EASE_RATE = 2;
/// Of a button whose picture the pack lacks, so that it can still be pressed where it stands.
constexpr rt::Vec2 BARE_BUTTON_SIZE{80, 80};

rt::WeakRef<rt::Shader> g_disabledShader;

qnSprite* makeButtonImage(std::string_view spriteId)
{
    qnSprite* sprite = qnSpriteManager::makeResourceSprite(spriteId);
    // The placeholder stands in for null, since makeMenu calls setShader on the result unchecked.
    return sprite ? sprite : rt::make<qnMissingSprite>();
}

} // namespace

void setDisabledMenuShader(rt::Shader* shader)
{
    g_disabledShader = shader;
}

qnMenuItemSprite* makeMenu(rt::Menu* menu, std::string_view spriteId, int zOrder, CVector2<float> position,
                           rt::MenuItem::Callback callback)
{
    qnSprite* normal = makeButtonImage(spriteId);
    qnSprite* selected = makeButtonImage(spriteId);
    qnSprite* disabled = makeButtonImage(spriteId);
    // This sprite is not shared with the other two states, so the shader leaves them alone.
    disabled->setShader(g_disabledShader);
    return makeMenu(menu, normal, selected, disabled, zOrder, position, std::move(callback), true);
}

qnMenuItemSprite* makeMenu(rt::Menu* menu, rt::Node* normal, rt::Node* selected, rt::Node* disabled, int zOrder,
                           CVector2<float> position, rt::MenuItem::Callback callback, bool useSelectedAnimation)
{
    qnMenuItemSprite* item = qnMenuItemSprite::create(normal, selected, disabled, std::move(callback));
    if (item->getContentSize().x <= 0 || item->getContentSize().y <= 0)
        item->setContentSize(BARE_BUTTON_SIZE);
    item->setUseSelectedAnimation(useSelectedAnimation);
    // Turns a position measured from the window's corner into one measured from its centre: in a
    // window of 960 by 640, (100, 600) becomes (-380, 280).
    item->setPosition(position - qnEngineRoot::getWindowSize() * 0.5f);
    item->setAnchorPoint(rt::ANCHOR_TOP_LEFT);
    menu->addChild(item, zOrder);
    return item;
}

qnMenuItemSprite* makeMenu(rt::Menu* menu, rt::Node* sprite, int zOrder, CVector2<float> position,
                           rt::MenuItem::Callback callback)
{
    return makeMenu(menu, sprite, sprite, sprite, zOrder, position, std::move(callback), true);
}

void createPopupScaleAction(rt::Node* node, float scale, std::function<void()> callback)
{
    using namespace rt::act;
    // It takes the same real time however fast the game runs.
    const float timeScale = rt::director().scheduler().timeScale();
    // At scale 2 the node starts at 0.6, grows to 2.2 and settles at 2. With the game at double
    // speed the growth is given 0.6 game seconds, which pass in 0.3 real ones.
    auto steps = listOf(easeIn(scaleTo(POPUP_GROW_SECONDS * timeScale, scale * POPUP_PEAK_SCALE), POPUP_EASE_RATE),
                        scaleTo(POPUP_SETTLE_SECONDS * timeScale, scale));
    // An empty function must stay out of the sequence, because calling one throws.
    if (callback)
        steps.push_back(call(std::move(callback)));
    node->setScale(scale * POPUP_START_SCALE);
    node->runAction(sequence(std::move(steps)));
}
