/*
 * Lets one touch at a time press the items that are children of a menu. A touch that begins on an
 * item is tracked, its moves carry the highlight from item to item, and its end activates the one
 * still highlighted. Changes of highlight pass through select(), which tells the old and the new
 * item, and each item shows the picture that suits its state.
 */
#include "runtime/widgets/Menu.h"

#include "runtime/input/Listeners.h"

namespace rt {

MenuItem::MenuItem(Node* normal, Node* selected, Node* disabled, Callback callback)
    : m_normal(normal), m_selected(selected), m_disabled(disabled), m_callback(std::move(callback))
{
    Node::setAnchorPoint(ANCHOR_CENTRE);
    if (normal)
        setContentSize(normal->getContentSize());
    // One node may serve several states: when it is met again it already has this parent and is
    // not added twice.
    for (Node* image : {normal, selected, disabled}) {
        if (image && image->getParent() != this) {
            image->setAnchorPoint(ANCHOR_BOTTOM_LEFT);
            addChild(image);
        }
    }
    showImage();
}

void MenuItem::setEnabled(bool enabled)
{
    m_enabled = enabled;
    showImage();
}

void MenuItem::selected()
{
    m_isSelected = true;
    showImage();
}

void MenuItem::unselected()
{
    m_isSelected = false;
    showImage();
}

void MenuItem::activate()
{
    if (m_enabled && m_callback)
        m_callback(this);
}

// Falls back on the normal picture where a state has none. Comparing nodes rather than states
// keeps a shared picture visible.
void MenuItem::showImage()
{
    Node* shown = m_normal;
    if (!m_enabled && m_disabled)
        shown = m_disabled;
    else if (m_enabled && m_isSelected && m_selected)
        shown = m_selected;
    for (Node* image : {m_normal.get(), m_selected.get(), m_disabled.get()})
        if (image)
            image->setVisible(image == shown);
}

Menu::Menu()
{
    setPosition(Node::getContentSize() * 0.5f);
    // A finger that slides off the items clears the highlight but stays tracked, so it can slide
    // back on.
    addTouchListener({.began = [this](const Touch& touch) { return beginTouch(touch.location); },
                      .moved = [this](const Touch& touch) { select(m_tracking ? itemAt(touch.location) : nullptr); },
                      .ended = [this](const Touch&) { endTouch(true); },
                      .cancelled = [this](const Touch&) { endTouch(false); },
                      .swallows = true});
}

// Drops a press without activating it. Were m_tracking left set, beginTouch() would refuse later
// touches.
void Menu::onExit()
{
    endTouch(false);
}

// A second finger is refused while one is tracked, and a touch that hits no item is not claimed.
bool Menu::beginTouch(Vec2 location)
{
    if (m_tracking || !m_enabled || !isVisibleInTree())
        return false;
    select(itemAt(location));
    m_tracking = m_selected != nullptr;
    return m_tracking;
}

void Menu::endTouch(bool activate)
{
    // Holds the item through its own callback, which may remove it from the menu. The press is
    // cleared first, so the callback finds the menu at rest.
    const Ref<MenuItem> item = m_selected.get();
    m_tracking = false;
    select(nullptr);
    // An item that was taken away or hidden under the finger no longer counts.
    if (activate && m_enabled && item && item->isRunning() && item->isVisibleInTree())
        item->activate();
}

void Menu::select(MenuItem* item)
{
    if (item == m_selected)
        return;
    if (m_selected)
        m_selected->unselected();
    m_selected = item;
    if (item)
        item->selected();
}

// Goes from the front to the back, so the item drawn on top wins. Hidden and disabled items are
// passed over and let one beneath them be hit.
MenuItem* Menu::itemAt(Vec2 location)
{
    const std::vector<Node*>& children = getChildrenInDrawOrder();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(*child);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(location))
            return item;
    }
    return nullptr;
}

} // namespace rt
