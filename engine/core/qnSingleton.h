#pragma once

/// Records the one instance of T, from its construction to its destruction. Whoever made the instance owns it.
template <typename T>
class qnSingleton {
public:
    qnSingleton(const qnSingleton&) = delete;
    qnSingleton& operator=(const qnSingleton&) = delete;

    /// Null while no instance lives.
    static T* getInstance() { return static_cast<T*>(m_instance); }

protected:
    qnSingleton() { m_instance = this; }

    ~qnSingleton()
    {
        if (m_instance == this)
            m_instance = nullptr;
    }

private:
    static inline qnSingleton* m_instance = nullptr;
};
