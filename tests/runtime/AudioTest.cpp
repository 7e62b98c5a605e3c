/*
 * Checks playing, pausing and stopping sounds by id, once with SDL's dummy audio driver and once
 * with a driver name that yields no device, and that damaged files are refused with a log line. A
 * test puts its files into m_files, which Audio reads through the director's files, and then
 * compares the returned ids, states and log lines. The driver variable must be set before Audio is
 * constructed, because SDL looks it up when audio is opened.
 */
#include "runtime/audio/Audio.h"

#include "tests/runtime/RuntimeTest.h"

#include <cstdlib>

namespace rt {
namespace {

using enum Audio::State;

/// A tenth of a second of mono, 8-bit samples at 8 kHz.
std::string shortWav()
{
    // The length is given because the header holds zero bytes, at which a plain literal would end.
    // Its sizes count on the 800 sample bytes that follow, so both must change together.
    const std::string header(
        "RIFF\x44\x03\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0data\x20\x03\0\0", 44);
    return header + std::string(800, '\x90');
}

class Sounds : public RuntimeTest, public testing::WithParamInterface<const char*> {};

TEST_P(Sounds, ArePlayedPausedAndStoppedByIdWithOrWithoutADevice)
{
    setenv("SDL_AUDIODRIVER", GetParam(), 1);
    m_files["a.wav"] = shortWav();
    Audio audio(m_director.files(), true);
    // std::string makes this compare the text rather than two pointers.
    ASSERT_EQ(audio.hasDevice(), GetParam() == std::string("dummy"));

    const AudioId first = audio.play("a.wav", true);
    audio.pauseAll();
    const AudioId second = audio.play("a.wav", true, 0.5f);
    EXPECT_EQ(audio.state(first), Paused);
    EXPECT_EQ(audio.state(second), Playing);
    audio.resume(first);
    EXPECT_EQ(audio.state(first), Playing);

    audio.stop(first);
    const AudioId successor = audio.play("a.wav", true);
    audio.stop(first);
    EXPECT_EQ(audio.state(first), Stopped);
    EXPECT_EQ(audio.state(successor), Playing) << "an old id must not reach the sound that took its channel";
    audio.stopAll();
    EXPECT_EQ(audio.state(second), Stopped);

    m_log.clear();
    m_files["bad.wav"] = "rubbish";
    const char* broken = audio.hasDevice() ? "bad.wav" : "none.wav";
    EXPECT_EQ(audio.play(broken), NO_AUDIO);
    EXPECT_THAT(m_log, testing::ElementsAre(testing::HasSubstr(broken)));
}

// By the last round 99 sounds have been left paused and none stopped, and play must still hand out
// an id.
TEST_P(Sounds, ThatAreLeftPausedNeverSilenceLaterOnes)
{
    setenv("SDL_AUDIODRIVER", GetParam(), 1);
    m_files["a.wav"] = shortWav();
    Audio audio(m_director.files(), true);
    for (int pauses = 0; pauses < 100; ++pauses) {
        ASSERT_NE(audio.play("a.wav", true), NO_AUDIO) << pauses;
        audio.pauseAll();
    }
}

using DamagedSounds = RuntimeTest;

TEST_F(DamagedSounds, AreNamedAndNeverPlayed)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string whole = shortWav();
    // cut.wav keeps 422 of 844 bytes: the full header, but 378 of the 800 samples it announces.
    const std::map<std::string, std::string> damaged{{"empty.wav", ""},
                                                     {"cut.wav", whole.substr(0, whole.size() / 2)},
                                                     {"rubbish.wav", "rubbish"},
                                                     {"empty.mp3", ""},
                                                     {"rubbish.mp3", std::string(4000, '\x5a')}};
    m_files.insert(damaged.begin(), damaged.end());
    Audio audio(m_director.files(), true);
    ASSERT_TRUE(audio.hasDevice());
    for (const auto& [file, bytes] : damaged) {
        m_log.clear();
        EXPECT_EQ(audio.play(file), NO_AUDIO) << file;
        EXPECT_THAT(m_log, testing::ElementsAre(testing::HasSubstr(file)));
    }
}

INSTANTIATE_TEST_SUITE_P(Driver, Sounds, testing::Values("dummy", "absent"),
                         [](const auto& test) { return test.param; });

} // namespace
} // namespace rt
