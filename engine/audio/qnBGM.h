#pragma once

#include "engine/core/qnSingleton.h"
#include "runtime/audio/Audio.h"

#include <functional>
#include <string>
#include <string_view>

/// Plays one looping music track at a time, and honours the player's music setting.
class qnBGM : public qnSingleton<qnBGM> {
public:
    /// `isMusicOn` reads the player's setting.
    explicit qnBGM(std::function<bool()> isMusicOn) : m_isMusicOn(std::move(isMusicOn)) {}

    /// The track that already plays goes on without a restart. Does nothing while music is off.
    void play(std::string_view file);
    void stop();

    /// `all` takes in the sound effects too.
    void pause(bool all);
    /// Does nothing while music is off.
    void resume(bool all);

    /// The track now playing; empty when there is none.
    const std::string& getFile() const { return m_file; }
    rt::AudioId getAudioId() const { return m_audioId; }

private:
    std::function<bool()> m_isMusicOn;
    std::string m_file;
    rt::AudioId m_audioId = rt::NO_AUDIO;
};
