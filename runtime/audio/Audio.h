#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace rt {

class Files;
class Mixer;

using AudioId = int;
constexpr AudioId NO_AUDIO = -1;

/// Plays packaged sounds. An MP3 file is music, of which one plays at a time; any other is an effect.
/// With no device all works the same but silently, and a sound that does not loop is over at once.
class Audio {
public:
    enum class State { Stopped, Playing, Paused };

    Audio(const Files& files, bool useDevice);
    ~Audio();

    bool hasDevice() const { return m_mixer != nullptr; }

    /// False, and reported, when the file is missing or damaged.
    bool preload(const std::string& file);
    /// The volume runs from 0 to 1. NO_AUDIO when the file cannot be loaded or every voice is sounding.
    AudioId play(const std::string& file, bool loop = false, float volume = 1);

    void setVolume(AudioId id, float volume);
    void pause(AudioId id);
    void resume(AudioId id);
    void stop(AudioId id);
    /// These three reach what plays now, not what is started later.
    void pauseAll();
    void resumeAll();
    void stopAll();
    State state(AudioId id) const;

    /// Told of every file that is played.
    void setObserver(std::function<void(const std::string& file)> observer) { m_observer = std::move(observer); }

private:
    struct Voice {
        int channel;
        bool paused = false;
    };

    void setPaused(AudioId id, bool paused);
    /// Effects that are paused and never resumed would otherwise come to hold every channel.
    void stopOldestPausedEffect();

    const Files& m_files;
    std::unique_ptr<Mixer> m_mixer;
    std::set<std::string> m_loaded;
    std::map<AudioId, Voice> m_voices;
    AudioId m_nextId = 0;
    std::function<void(const std::string&)> m_observer;
};

} // namespace rt
