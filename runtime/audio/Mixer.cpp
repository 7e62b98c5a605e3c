/*
 * Puts SDL_mixer's separate calls for music and effects behind one set of channel numbers, where
 * MUSIC_CHANNEL selects the music calls. open() starts the device, load() decodes or stores sounds
 * in m_sounds, and play() looks them up there. The static controls act on the library's global
 * state, so they need a Mixer that is open.
 */
#include "runtime/audio/Mixer.h"

#include "runtime/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace rt {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
// At 44100 samples a second, one buffer lasts about 23 ms.
constexpr int BUFFER_SAMPLES = 1024;
constexpr int EFFECT_CHANNELS = 32;
constexpr int ANY_GROUP = -1;
constexpr int FOR_EVER = -1;

} // namespace

/// An effect is decoded once; music is decoded from its bytes as it plays.
struct Mixer::Sound {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> effect{nullptr, Mix_FreeChunk};
    // Declared before the music that reads from it, so that it is destroyed after it.
    std::string musicBytes;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
};

Mixer::Mixer() = default;

std::unique_ptr<Mixer> Mixer::open()
{
    // An effect that ends before its data does is damaged, and is refused rather than played in part.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!started || Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) != 0) {
        log(LogPriority::Warning,
            std::string("There is no audio device, so the game runs silently: ") + SDL_GetError());
        // SDL counts the starts of a subsystem, so only one that succeeded is undone.
        if (started)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(EFFECT_CHANNELS);
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer()
{
    // The sounds are freed while the mixer is still open, as their free functions belong to it.
    m_sounds.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::load(const std::string& file, std::string bytes)
{
    const auto streamOf = [](const std::string& data) {
        // The stream reads these bytes in place without a copy, so they must stay put and outlive
        // it.
        return SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    };
    auto sound = std::make_unique<Sound>();
    if (isMusic(file)) {
        // Moved before the stream is made, because moving a string can change where its bytes lie.
        // The Sound itself is on the heap and keeps its address when its pointer goes into the
        // map.
        sound->musicBytes = std::move(bytes);
        sound->music.reset(Mix_LoadMUS_RW(streamOf(sound->musicBytes), SDL_TRUE));
    } else if (SDL_RWops* stream = streamOf(bytes)) {
        // SDL makes no stream of no bytes. This one is closed here, since the mixer leaves it open when the bytes are
        // no sound it knows.
        sound->effect.reset(Mix_LoadWAV_RW(stream, SDL_FALSE));
        SDL_RWclose(stream);
    }
    if (!sound->music && !sound->effect)
        return false;
    m_sounds[file] = std::move(sound);
    return true;
}

std::optional<int> Mixer::play(const std::string& file, bool loop, float volume)
{
    // Throws for a file that was never loaded; Audio::play() calls preload() first.
    const Sound& sound = *m_sounds.at(file);
    const int channel = sound.music ? MUSIC_CHANNEL : Mix_GroupAvailable(ANY_GROUP);
    // MUSIC_CHANNEL is negative too, so the sign alone does not tell that all channels are busy.
    if (channel < 0 && !sound.music)
        return std::nullopt;

    // Set before the sound starts, or its first moments could play at the volume of the channel's
    // last user.
    setVolume(channel, volume);
    const int repeats = loop ? FOR_EVER : 0;
    const int result =
        sound.music ? Mix_PlayMusic(sound.music.get(), repeats) : Mix_PlayChannel(channel, sound.effect.get(), repeats);
    return result < 0 ? std::nullopt : std::optional(channel);
}

void Mixer::setVolume(int channel, float volume)
{
    // Volumes outside 0 to 1 are clamped: with SDL_mixer's maximum of 128, 0.5 gives 64 and 2
    // gives 128.
    const int level = static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
    if (channel == MUSIC_CHANNEL)
        Mix_VolumeMusic(level);
    else
        Mix_Volume(channel, level);
}

void Mixer::setPaused(int channel, bool paused)
{
    if (channel == MUSIC_CHANNEL)
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    else
        paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void Mixer::stop(int channel)
{
    if (channel == MUSIC_CHANNEL)
        Mix_HaltMusic();
    else
        Mix_HaltChannel(channel);
}

bool Mixer::hasFreeChannel()
{
    return Mix_GroupAvailable(ANY_GROUP) >= 0;
}

bool Mixer::isBusy(int channel)
{
    return (channel == MUSIC_CHANNEL ? Mix_PlayingMusic() : Mix_Playing(channel)) != 0;
}

} // namespace rt
