#include "platform/desktop/Session.h"

#include "platform/desktop/WholeFile.h"
#include "platform/desktop/host/StartFailure.h"
#include "runtime/input/Input.h"
#include "runtime/text/Fonts.h"

#include <malloc.h>

namespace desktop {
namespace {

/// Left alone, the C library learns to serve even whole atlases from its heap, and keeps their memory once they are
/// dropped. A block that is mapped by itself goes back to the system.
void mapLargeBlocksSingly()
{
#ifdef __GLIBC__
    constexpr int LARGE_BLOCK_BYTES = 1 << 20;
    // What the driver takes and frees in every frame must not go back each time.
    constexpr int SPARE_HEAP_BYTES = 4 << 20;
    mallopt(M_TRIM_THRESHOLD, SPARE_HEAP_BYTES);
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
#endif
}

} // namespace

Session::Session(std::unique_ptr<rt::Application> application, const rt::DirectorSettings& settings,
                 const std::filesystem::path& systemFont)
    : m_director(settings), m_application(std::move(application))
{
    mapLargeBlocksSingly();
    m_director.fonts().setStandIn(systemFont.string(), [systemFont] { return readFont(systemFont); });
    if (!m_application->launch())
        throw StartFailure("The game could not start.", "게임을 시작할 수 없습니다.");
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
