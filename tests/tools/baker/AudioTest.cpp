/*
 * Bakes a tune and some sounds, then turns the packed files back into samples with lame and sox
 * and measures their length, peak and loudness.
 */
#include "tests/tools/baker/Workshop.h"
#include "tools/baker/audio/Samples.h"

namespace {

using baker::SAMPLE_RATE;
using baker::Samples;

class Audio : public testing::Test, protected test::Workshop {
protected:
    Samples readWav(const std::string& file, const baker::Words& effects = {}) const
    {
        // The output is mono 32-bit floats without a header. sox reads effects after the output
        // file, so they are appended last.
        baker::Words command{"sox", file, "-t", "f32", "-c", "1", "samples.raw"};
        command.insert(command.end(), effects.begin(), effects.end());
        folder.run(command);
        return Samples::fromRaw(baker::readFile(folder.file("samples.raw")));
    }
};

TEST_F(Audio, ATuneLastsExactlyItsBarsAndRingsOnIntoItsStart)
{
    write("music/jig.abc", "X:1\nM:2/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 46\nzC|[Q:1/4=240]Ez|zG|\n");
    ASSERT_TRUE(bakes());
    folder.run({"lame", "--quiet", "--decode", packed("sound/jig.mp3"), "jig.wav"});
    // Two beats at 120 a minute take 1 second, and the four beats at 240 take another, which makes
    // 2.
    EXPECT_NEAR(static_cast<double>(readWav("jig.wav").size()) / SAMPLE_RATE, 2, 0.001);
    // The tune opens with a rest, so sound in its first 0.2 seconds can only be the last note
    // ringing on over the loop.
    EXPECT_GT(readWav("jig.wav", {"trim", "0", "0.2"}).peak(), 0.01);
}

TEST_F(Audio, SoundsAreLevelMatchedAndListed)
{
    write("sounds/test.sounds", "sound faint\n synth 0.3 sine 440 vol 0.01\n"
                                "sound soft level -6\n at 0.2 notes 73 120 c\n then lowpass 3000\n");
    ASSERT_TRUE(bakes());
    const auto loudness = [&](const char* file) { return readWav(packed(file)).loudness(SAMPLE_RATE / 10); };
    // A level of -6 decibels is a factor of about 0.5 in amplitude.
    EXPECT_NEAR(loudness("sound/soft.wav") / loudness("sound/faint.wav"), 0.5, 0.01);
    // The notes start at 0.2 seconds, so all before that must be silent.
    EXPECT_EQ(readWav(packed("sound/soft.wav"), {"trim", "0", "0.19"}).peak(), 0);
    EXPECT_EQ(record("sound_res", "sound/faint").get("type"), "wav");
}

} // namespace
