#include "runtime/core/Ref.h"

#include <vector>

namespace rt {
namespace {

std::vector<Ref<Object>> g_kept;

} // namespace

std::shared_ptr<const bool> Lifetime::watch() const
{
    if (!m_alive)
        m_alive = std::make_shared<bool>(!m_ended);
    return m_alive;
}

void Lifetime::end()
{
    m_ended = true;
    if (m_alive)
        *m_alive = false;
}

void Object::release()
{
    if (--m_references > 0)
        return;
    m_life.end();
    // A Ref that a destructor takes to its own object must not start a second destruction.
    m_references = 1;
    delete this;
}

void keepUntilFrameEnd(Object* object)
{
    g_kept.emplace_back(object);
}

void releaseKeptObjects()
{
    // By index, since a destructor may keep more.
    for (std::size_t i = 0; i < g_kept.size(); ++i) {
        const Ref<Object> released = std::move(g_kept[i]);
    }
    g_kept.clear();
}

} // namespace rt
