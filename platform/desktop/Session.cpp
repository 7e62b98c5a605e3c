#include "platform/desktop/Session.h"

#include "runtime/input/Input.h"

#include <stdexcept>

namespace desktop {

Session::Session(std::unique_ptr<rt::Application> application, const rt::DirectorSettings& settings)
    : m_director(settings), m_application(std::move(application))
{
    if (!m_application->launch())
        throw std::runtime_error("The game could not start.");
}

void Session::setInBackground(bool inBackground)
{
    if (std::exchange(m_inBackground, inBackground) == inBackground)
        return;
    if (inBackground) {
        m_director.input().queueCancelAll();
        m_application->enterBackground();
    } else {
        m_application->enterForeground();
    }
}

} // namespace desktop
