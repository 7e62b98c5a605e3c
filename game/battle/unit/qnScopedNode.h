#pragma once

#include "runtime/scene/Node.h"

/// Watches a node that some other node owns, and takes it out of the scene when the watch ends or passes to another.
/// Either may go first.
template <typename T>
class qnScopedNode {
public:
    qnScopedNode() = default;
    qnScopedNode(const qnScopedNode&) = delete;
    qnScopedNode& operator=(const qnScopedNode&) = delete;
    ~qnScopedNode() { reset(); }

    void reset()
    {
        if (m_node)
            m_node->removeFromParent();
        m_node.reset();
    }

    void reset(T* node)
    {
        reset();
        m_node = node;
    }

    T* get() const { return static_cast<T*>(m_node.get()); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return m_node.get() != nullptr; }

private:
    rt::WeakRef<rt::Node> m_node;
};
