#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace rt {

/// The audio device, with the sounds that are loaded for it. A channel is where one sound plays.
class Mixer {
public:
    /// The one channel for music.
    static constexpr int MUSIC_CHANNEL = -2;

    /// Null, with a log line, when there is no device.
    static std::unique_ptr<Mixer> open();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    static bool isMusic(const std::string& file) { return file.ends_with(".mp3"); }

    /// False when the bytes are no sound.
    bool load(const std::string& file, std::string bytes);
    /// Of a loaded file. Gives the channel, or nothing when all are busy.
    std::optional<int> play(const std::string& file, bool loop, float volume);

    static void setVolume(int channel, float volume);
    static void setPaused(int channel, bool paused);
    static void stop(int channel);
    /// Paused counts as busy.
    static bool isBusy(int channel);
    static bool hasFreeChannel();

private:
    struct Sound;

    Mixer();

    std::map<std::string, std::unique_ptr<Sound>> m_sounds;
};

} // namespace rt
