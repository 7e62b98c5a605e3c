#pragma once

#include "runtime/scene/Layer.h"

namespace rt {

/// A button of up to three images, of which one shows. One node may serve as several, and the selected and the
/// disabled one may be null. Anchored at its centre, and as large as its normal image. It works as a child of a Menu.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;

    MenuItem(Node* normal, Node* selected, Node* disabled, Callback callback);

    Node* getNormalImage() const { return m_normal; }
    Node* getSelectedImage() const { return m_selected; }
    Node* getDisabledImage() const { return m_disabled; }

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isSelected() const { return m_isSelected; }

    /// A finger has come onto it.
    virtual void selected();
    /// The finger has left it or been lifted.
    virtual void unselected();
    /// Calls back, if it is enabled.
    virtual void activate();

private:
    void showImage();

    Ref<Node> m_normal;
    Ref<Node> m_selected;
    Ref<Node> m_disabled;
    Callback m_callback;
    bool m_enabled = true;
    bool m_isSelected = false;
};

/// Lets one finger at a time press its MenuItem children, and swallows that touch. It stands at the window centre.
/// It ignores hidden and disabled items, and every touch while it or an ancestor is hidden.
class Menu : public Layer {
public:
    Menu();

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

protected:
    void onExit() override;

private:
    bool beginTouch(Vec2 location);
    void endTouch(bool activate);
    void select(MenuItem* item);
    MenuItem* itemAt(Vec2 location);

    WeakRef<MenuItem> m_selected;
    bool m_tracking = false;
    bool m_enabled = true;
};

} // namespace rt
