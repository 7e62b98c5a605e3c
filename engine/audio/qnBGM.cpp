/*
 * Keeps the name and id of one looping track in step with the director's audio: a play sets both,
 * a stop clears both.
 */
#include "engine/audio/qnBGM.h"

#include "runtime/Director.h"

namespace {

rt::Audio& audio()
{
    return rt::director().audio();
}

} // namespace

void qnBGM::play(std::string_view file)
{
    // An empty name never counts as the current track, because an empty m_file means that there is
    // none.
    if (!m_isMusicOn() || (!file.empty() && file == m_file))
        return;
    stop();
    m_file = file;
    m_audioId = audio().play(m_file, true);
}

void qnBGM::stop()
{
    if (m_audioId != rt::NO_AUDIO)
        audio().stop(m_audioId);
    m_audioId = rt::NO_AUDIO;
    m_file.clear();
}

void qnBGM::pause(bool all)
{
    if (all)
        audio().pauseAll();
    else if (m_audioId != rt::NO_AUDIO)
        audio().pause(m_audioId);
}

void qnBGM::resume(bool all)
{
    if (!m_isMusicOn())
        return;
    if (all)
        audio().resumeAll();
    else if (m_audioId != rt::NO_AUDIO)
        audio().resume(m_audioId);
}
