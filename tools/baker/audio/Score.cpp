/*
 * Plays ABC notation by way of abc2midi and FluidSynth, and works out how long the written score
 * lasts. playScore writes the tune to a scratch folder, checks what abc2midi printed, and reads
 * the timing from the MIDI file. It then lengthens that file with a silent track, so that the last
 * notes ring out in the audio. The length returned is that of the score before the silent track
 * was added, which lets callers cut or fold the ring.
 */
#include "tools/baker/audio/Score.h"

#include "tools/baker/support/Fault.h"
#include "tools/baker/support/Files.h"

#include <map>
#include <utility>

namespace baker {
namespace {

// A MIDI header is the tag MThd, a length of four bytes, then format, track count and ticks per
// beat, two bytes each and highest byte first.
constexpr std::size_t TRACK_COUNT_OFFSET = 10;
constexpr std::size_t FORMAT_OFFSET = 8;
constexpr std::size_t RING_OUT_BEATS = 12;

/// Reads just enough of a MIDI file to tell how long it plays.
class MidiTiming {
public:
    // Reads the whole file at once and keeps just numbers, so the text may change afterwards
    // without affecting the answers. After the two header fields m_at stands at the first track.
    explicit MidiTiming(const std::string& midi) : m_midi(midi), m_at(TRACK_COUNT_OFFSET)
    {
        const std::size_t tracks = readFixed(2);
        m_ticksPerBeat = readFixed(2);
        for (std::size_t i = 0; i < tracks; ++i)
            readTrack();
    }

    /// abc2midi ends a track a few ticks late, so this is rounded to a sixteenth note.
    std::size_t lastTick() const
    {
        // With 480 ticks a beat the step is 120, and an end at tick 1923 becomes (1923 + 60) / 120
        // * 120 = 1920.
        const std::size_t step = m_ticksPerBeat / 4;
        return (m_lastTick + step / 2) / step * step;
    }

    std::size_t ticksPerBeat() const { return m_ticksPerBeat; }

    double seconds() const
    {
        constexpr double MICROSECONDS = 1e6;
        std::size_t sum = 0;
        std::size_t end = lastTick();
        // Goes back from the last tempo to the first, each one lasting until the end that the
        // previous turn left behind. At 480 ticks a beat, with 500000 from tick 0, 250000 from
        // tick 960 and an end at 1920, this adds 960 * 250000 and 960 * 500000, which makes 1.5
        // seconds. Tempos set at or after the end are passed over.
        for (auto tempo = m_tempos.rbegin(); tempo != m_tempos.rend(); ++tempo) {
            if (tempo->first < end)
                sum += (std::exchange(end, tempo->first) - tempo->first) * tempo->second;
        }
        return static_cast<double>(sum) / MICROSECONDS / static_cast<double>(m_ticksPerBeat);
    }

private:
    static constexpr std::size_t META = 0xff;
    static constexpr std::size_t META_TEMPO = 0x51;
    static constexpr std::size_t SYSTEM = 0xf0;
    static constexpr std::size_t PROGRAM_CHANGE = 0xc0;
    static constexpr std::size_t PITCH_BEND = 0xe0;
    static constexpr std::size_t HIGH_BIT = 0x80;
    static constexpr std::size_t DEFAULT_TEMPO = 500000;

    std::size_t readFixed(std::size_t size)
    {
        std::size_t value = 0;
        // The bounds check of at() turns a truncated file into an exception.
        while (size-- > 0)
            value = value << 8 | static_cast<unsigned char>(m_midi.at(m_at++));
        return value;
    }

    std::size_t readVariable()
    {
        std::size_t value = 0;
        // Seven bits a byte, highest first, and a set high bit means that more follow: 83 60 is 3
        // * 128 + 96 = 480. The starting value merely lets the loop begin.
        for (std::size_t byte = HIGH_BIT; byte & HIGH_BIT;) {
            byte = readFixed(1);
            value = value << 7 | (byte & ~HIGH_BIT);
        }
        return value;
    }

    void readTrack()
    {
        m_at += std::string_view("MTrk").size();
        const std::size_t length = readFixed(4);
        const std::size_t end = m_at + length;
        std::size_t tick = 0;
        std::size_t status = 0;
        while (m_at < end) {
            tick += readVariable();
            // A byte without the high bit is already data: the event repeats the status of the one
            // before, as MIDI allows.
            if (static_cast<unsigned char>(m_midi.at(m_at)) & HIGH_BIT)
                status = readFixed(1);
            if (status < SYSTEM) {
                // Program change and channel pressure, 0xc0 to 0xdf, carry one data byte, and the
                // other channel messages two.
                m_at += status >= PROGRAM_CHANGE && status < PITCH_BEND ? 1 : 2;
            } else if (status == META && readFixed(1) == META_TEMPO) {
                m_tempos[tick] = readFixed(readVariable());
            } else {
                const std::size_t skipped = readVariable();
                m_at += skipped;
            }
        }
        m_lastTick = std::max(m_lastTick, tick);
    }

    const std::string& m_midi;
    std::size_t m_at;
    std::size_t m_ticksPerBeat = 0;
    std::size_t m_lastTick = 0;
    // The entry at tick 0 is MIDI's default of 120 beats a minute, and a tempo set at tick 0
    // replaces it.
    std::map<std::size_t, std::size_t> m_tempos{{0, DEFAULT_TEMPO}}; ///< Microseconds a beat, from each tick on.
};

/// The synthesiser stops with the file, so this adds a silent track that ends later.
void addSilentTrack(std::string& midi, std::size_t ticks)
{
    using namespace std::string_literals;
    // Format 0 allows a single track, whereas format 1 plays its tracks side by side.
    midi[FORMAT_OFFSET + 1] = 1;
    ++midi[TRACK_COUNT_OFFSET + 1];
    // The track holds 7 bytes: a delay of four and an end-of-track event of three. The suffix s
    // keeps the zero bytes, at which a plain C string would stop.
    midi += "MTrk\0\0\0\7"s;
    // Writes the delay in four bytes whatever its size, so that the track length stays right; it
    // must be below 2^28. 7680 ticks become 80 80 BC 00.
    for (const int shift : {21, 14, 7, 0})
        midi += static_cast<char>((ticks >> shift & 0x7f) | (shift > 0 ? 0x80 : 0));
    midi += "\xff\x2f\0"s;
}

/// abc2midi succeeds whatever it finds, and prints lines such as "Error in line-char 12-3 : ...".
void checkComplaints(const std::string& printed, const std::string& file)
{
    constexpr std::string_view POSITION = "line-char ";
    for (const std::string& line : splitLines(printed)) {
        // Of the warnings, those about the length of a bar count as errors too.
        const bool isUneven = line.find("time units") != std::string::npos || line.find(" long ") != std::string::npos;
        if (!line.starts_with("Error") && !(line.starts_with("Warning") && isUneven))
            continue;
        const std::size_t position = line.find(POSITION);
        throw Fault(line, {file, position == std::string::npos ? 1 : std::atoi(&line[position + POSITION.size()])});
    }
}

} // namespace

Performance playScore(const std::string& abc, const std::string& file)
{
    const ScratchFolder scratch;
    writeFile(scratch.file("score.abc"), abc);
    checkComplaints(scratch.run({"abc2midi", "score.abc", "-o", "score.mid"}), file);
    std::string midi = tryReadFile(scratch.file("score.mid")).value_or("");
    if (midi.empty())
        throw Fault("there is no tune: it needs X: and K: lines, and notes");
    // Must be read before the silent track is added, or that would count as part of the score.
    const MidiTiming timing(midi);
    const double seconds = timing.seconds();
    addSilentTrack(midi, timing.lastTick() + RING_OUT_BEATS * timing.ticksPerBeat());
    writeFile(scratch.file("long.mid"), midi);
    // Renders to a file instead of a sound card, as raw stereo floats, which is what
    // Samples::fromRaw expects.
    scratch.run({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0", "-r",
                 toText(SAMPLE_RATE), "-T", "raw", "-O", "float", "-F", "score.raw", STONEWHEEL_SOUND_FONT,
                 "long.mid"});
    return {Samples::fromRaw(readFile(scratch.file("score.raw"))), seconds};
}

} // namespace baker
