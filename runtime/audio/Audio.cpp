/*
 * Gives each started sound an id and keeps in m_voices which channel it holds. play() loads the
 * file if needed, makes room, takes a channel and forgets the voice that held it before. Without a
 * mixer the same bookkeeping goes on in silence. Calls with an id that is no longer known do
 * nothing.
 */
#include "runtime/audio/Audio.h"

#include "runtime/audio/Mixer.h"
#include "runtime/core/Files.h"
#include "runtime/core/MissingAssets.h"

#include <algorithm>

namespace rt {

Audio::Audio(const Files& files, bool useDevice) : m_files(files), m_mixer(useDevice ? Mixer::open() : nullptr) {}

Audio::~Audio() = default;

bool Audio::preload(const std::string& file)
{
    // The short name is the key in m_loaded and in the mixer, so play() has to shorten the name in
    // the same way.
    const std::string name = m_files.shortName(file);
    if (m_loaded.contains(name))
        return true;
    auto bytes = m_files.read(name);
    // Without a mixer only a failed read counts, as nothing decodes the bytes. A failure is not
    // remembered, so the next call tries again.
    if (!bytes || (m_mixer && !m_mixer->load(name, std::move(*bytes)))) {
        reportMissingAsset("sound", name);
        return false;
    }
    m_loaded.insert(name);
    return true;
}

AudioId Audio::play(const std::string& file, bool loop, float volume)
{
    if (!preload(file))
        return NO_AUDIO;
    const std::string name = m_files.shortName(file);
    // Told before a channel is sought, so it also hears of a sound that then finds none.
    if (m_observer)
        m_observer(name);

    if (m_mixer && !Mixer::isMusic(name) && !Mixer::hasFreeChannel())
        stopOldestPausedEffect();
    const AudioId id = m_nextId++;
    // In silence an effect uses its own id as channel, so effects never displace each other, while
    // music still replaces music.
    const int silentChannel = Mixer::isMusic(name) ? Mixer::MUSIC_CHANNEL : id;
    const std::optional<int> channel = m_mixer ? m_mixer->play(name, loop, volume) : silentChannel;
    if (!channel)
        return NO_AUDIO;
    // Whatever had the channel is over, and its id must not reach the new sound.
    std::erase_if(m_voices, [&](const auto& entry) { return entry.second.channel == *channel; });
    if (m_mixer || loop)
        m_voices.emplace(id, Voice{*channel});
    return id;
}

void Audio::stopOldestPausedEffect()
{
    // Ids only grow and the map is sorted by them, so the first match is the one started earliest.
    const auto oldest = std::ranges::find_if(m_voices, [](const auto& entry) {
        return entry.second.paused && entry.second.channel != Mixer::MUSIC_CHANNEL;
    });
    if (oldest != m_voices.end())
        stop(oldest->first);
}

void Audio::setVolume(AudioId id, float volume)
{
    if (m_mixer && m_voices.contains(id))
        Mixer::setVolume(m_voices.at(id).channel, volume);
}

void Audio::setPaused(AudioId id, bool paused)
{
    const auto found = m_voices.find(id);
    if (found == m_voices.end())
        return;
    found->second.paused = paused;
    if (m_mixer)
        Mixer::setPaused(found->second.channel, paused);
}

void Audio::pause(AudioId id)
{
    setPaused(id, true);
}

void Audio::resume(AudioId id)
{
    setPaused(id, false);
}

void Audio::stop(AudioId id)
{
    const auto voice = m_voices.extract(id);
    if (voice && m_mixer)
        Mixer::stop(voice.mapped().channel);
}

void Audio::pauseAll()
{
    for (const auto& entry : m_voices)
        pause(entry.first);
}

void Audio::resumeAll()
{
    for (const auto& entry : m_voices)
        resume(entry.first);
}

void Audio::stopAll()
{
    // stop() erases from the map, so a loop over its entries would be left with an invalid
    // iterator.
    while (!m_voices.empty())
        stop(m_voices.begin()->first);
}

Audio::State Audio::state(AudioId id) const
{
    const auto found = m_voices.find(id);
    // A sound that ended by itself keeps its entry until its channel is used again, so the mixer
    // has to be asked.
    if (found == m_voices.end() || (m_mixer && !Mixer::isBusy(found->second.channel)))
        return State::Stopped;
    return found->second.paused ? State::Paused : State::Playing;
}

} // namespace rt
