#pragma once

namespace rt {
class Node;
}

/// Something that answers the back key: a screen, or a window that has registered with the hub.
class qnBackbuttonAction {
public:
    /// Leaves the hub's registry.
    virtual ~qnBackbuttonAction();

    virtual void clickBackbutton() = 0;
    /// The node's local z-order. The highest gets the key, and a negative one never does.
    virtual int getBackButtonPriority() const = 0;
    /// What is drawn of it. Among equal priorities the one drawn in front gets the key.
    virtual const rt::Node* getBackButtonNode() const { return nullptr; }
};
