/*
 * Tracks the current host in one pointer: the latest one constructed takes it, and destroying an
 * earlier one leaves it.
 */
#include "engine/host/qnHost.h"

#include <cassert>

namespace {

qnHost* g_host = nullptr;

} // namespace

qnHost::qnHost()
{
    g_host = this;
}

qnHost::~qnHost()
{
    if (g_host == this)
        g_host = nullptr;
}

qnHost& qnHost::get()
{
    assert(g_host && "a host must be made before the engine is used");
    return *g_host;
}

qnHost* qnHost::find()
{
    return g_host;
}
