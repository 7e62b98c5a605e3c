/*
 * Bakes tunes written in ABC into MP3 files that loop, and sound recipes into mono WAV files.
 * bakeAudio first gathers every tune and recipe as a Job, then runs the jobs through parallelFor,
 * where a result already in the cache is not made again. A tune goes from playScore through
 * folding and loudness matching to LAME. A recipe starts from an empty mix, and its steps in order
 * either add a layer or run SoX effects over what is there so far.
 */
#include "tools/baker/audio/Audio.h"

#include "tools/baker/audio/Score.h"
#include "tools/baker/support/Parallel.h"

#include <cmath>

namespace baker {
namespace {

// Music is matched by its mean loudness, and sounds by their loudest tenth of a second; all in dB below full scale.
constexpr double MUSIC_LOUDNESS = -23;
constexpr double SOUND_LOUDNESS = -19;
constexpr double HIGHEST_PEAK = -1.5;
// A tenth of a second of mono samples, 4410 values.
constexpr std::size_t SOUND_WINDOW = SAMPLE_RATE / 10;

/// Room for effects such as an echo to add up without clipping.
constexpr double HEADROOM = 0.25;

struct Step {
    // Holds at least one word, as blank lines make no step; applyStep relies on that.
    Words words;
    Place place;
};

struct Recipe {
    std::string name;
    Place place;
    // In decibels, applied after the loudness has been matched, so 0 leaves the sound at the
    // common loudness.
    double level = 0;
    std::vector<Step> steps;
};

/// One file of the pack, and how to make it if the cache lacks it.
struct Job {
    std::string file;
    Place place;
    // The text that decides the result. It goes into the cache key, so whatever changes the output
    // must show up here or an old result will be used.
    std::string source;
    std::function<std::string()> make;
};

// Sets the highest absolute value to the peak. Near silence is a fault, because dividing by such a
// small peak would blow noise up or give infinity; an empty mix has peak 0 and ends here too.
void scalePeak(Samples& samples, double peak)
{
    constexpr double SILENCE = 1e-6;
    if (samples.peak() < SILENCE)
        throw Fault("it is silent");
    samples.amplify(peak / samples.peak());
}

// Raises the samples to the highest peak allowed, then only ever turns them down, so the peak
// limit holds. For music the target is about 0.071: a loudness of 0.2 is multiplied by 0.35, but
// one of 0.05 stays, as a boost would clip.
void matchLoudness(Samples& samples, std::size_t window, double decibels)
{
    scalePeak(samples, fromDecibels(HIGHEST_PEAK));
    samples.amplify(std::min(1.0, fromDecibels(decibels) / samples.loudness(window)));
}

std::size_t toSamples(double seconds)
{
    // A negative time becomes 0 here; converted to an unsigned count, it would turn into a huge
    // one.
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * SAMPLE_RATE));
}

std::string makeTune(const std::string& abc, const std::string& file)
{
    auto [samples, seconds] = playScore(abc, file);
    // Also guards foldInto, which divides by the length.
    if (toSamples(seconds) == 0)
        throw Fault("the tune has no notes");
    // The samples are stereo, hence two values for each moment. The ring after the last note is
    // added to the start, where it sounds when the tune loops.
    samples.foldInto(2 * toSamples(seconds));
    matchLoudness(samples, samples.size(), MUSIC_LOUDNESS);
    const ScratchFolder scratch;
    writeFile(scratch.file("tune.pcm"), samples.toPcm16());
    // LAME notes its own padding in the first frame, which lets the player loop without a gap.
    scratch.run({"lame", "--quiet", "-r", "-s", toText(SAMPLE_RATE / 1000.0), "-V", "4", "--noreplaygain", "tune.pcm",
                 "tune.mp3"});
    return readFile(scratch.file("tune.mp3"));
}

/// Runs SoX effects on some samples, or on nothing for those that make their own.
Samples runSox(const Words& effects, const Samples* input)
{
    const ScratchFolder scratch;
    // Raw 32-bit floats in mono, the layout that toRaw and fromRaw use. Raw data has no header, so
    // SoX must be told the format on both sides.
    const std::string format = concat(" -t f32 -c 1 -r ", SAMPLE_RATE, ' ');
    if (input)
        writeFile(scratch.file("in.raw"), input->toRaw());
    // With -R SoX seeds its random numbers the same way on each run, so noise comes out alike
    // whenever a recipe is baked again. The effects must follow the output file on the command
    // line.
    Words command = splitWords(
        concat("sox -R -V1", input ? format + "in.raw" : concat(" -c 1 -r ", SAMPLE_RATE, " -n"), format, "out.raw"));
    command.insert(command.end(), effects.begin(), effects.end());
    // A synth with no length would never end.
    constexpr int LONGEST_SECONDS = 30;
    command.insert(command.end(), {"trim", "0", toText(LONGEST_SECONDS)});
    scratch.run(command);
    return Samples::fromRaw(readFile(scratch.file("out.raw")));
}

Samples playNotes(const std::string& instrument, const std::string& tempo, const Words& notes)
{
    const std::string abc = concat("X:1\nM:none\nL:1/8\nQ:1/4=", toNumber(tempo), "\nK:C\n%%MIDI ", instrument, '\n',
                                   join(notes, " "), '\n');
    // A harp or a bell would ring for seconds after the shortest phrase.
    constexpr double LONGEST_RING = 0.9;
    constexpr double RING_PER_SECOND = 2.5;
    const Performance played = playScore(abc);
    // Must come before the fade, since toSamples counts one value for each moment and stereo has
    // two.
    Samples mono = played.samples.toMono();
    // The ring lasts 2.5 times the phrase but at most 0.9 seconds: a phrase of 0.2 seconds rings
    // for 0.5, and one of a second for 0.9.
    mono.fadeOut(toSamples(played.seconds),
                 toSamples(played.seconds + std::min(LONGEST_RING, played.seconds * RING_PER_SECOND)));
    return mono;
}

// The size is tested before words[0] is read, so a step that held nothing but options, and is now
// empty, ends in the fault below.
Samples makeLayer(const Words& words)
{
    if (words.size() > 1 && words[0] == "synth")
        return runSox(words, nullptr);
    if (words.size() > 3 && words[0] == "notes")
        return playNotes(concat("program ", toNumber(words[1])), words[2], {words.begin() + 3, words.end()});
    // Channel 10 is the percussion channel of General MIDI, where the pitch of a note picks the
    // drum, so no program is needed.
    if (words.size() > 2 && words[0] == "drums")
        return playNotes("channel 10", words[1], {words.begin() + 2, words.end()});
    throw Fault("a layer is synth, notes or drums, with its arguments");
}

void applyStep(Words words, Samples& mix)
{
    if (words[0] == "then") {
        constexpr double RING_OUT_SECONDS = 1.5;
        // Brings the whole mix so far back to the headroom, as several layers may have added up to
        // more.
        scalePeak(mix, HEADROOM);
        mix.trimEnd();
        // Silence for an echo to ring into, unless it would end up in front.
        words.erase(words.begin());
        if (!contains(words, "reverse") && !contains(words, "fade"))
            words.insert(words.begin(), {"pad", "0", toText(RING_OUT_SECONDS)});
        mix = runSox(words, &mix);
        return;
    }
    std::map<std::string, double> options{{"at", 0}, {"gain", 0}};
    // Eats pairs from the front until a word is no option. "at 0.2 gain -6 synth ..." leaves
    // "synth ...", with a peak of 0.25 * 0.5 and a start at sample 8820.
    for (; words.size() > 1 && options.contains(words[0]); words.erase(words.begin(), words.begin() + 2))
        options[words[0]] = toNumber(words[1]);
    Samples layer = makeLayer(words);
    scalePeak(layer, HEADROOM * fromDecibels(options["gain"]));
    mix.mixIn(layer, toSamples(options["at"]));
}

std::string makeSound(const Recipe& recipe)
{
    Samples mix;
    for (const Step& step : recipe.steps)
        within(step.place, [&] { applyStep(step.words, mix); });
    mix.trimEnd();
    matchLoudness(mix, SOUND_WINDOW, SOUND_LOUDNESS);
    // The level may make the sound louder only up to the peak limit. At a peak of 0.6, a level of
    // 6 dB asks for a factor of 2 but gets 0.84 / 0.6 = 1.4.
    mix.amplify(std::min(fromDecibels(recipe.level), fromDecibels(HIGHEST_PEAK) / mix.peak()));
    return mix.toWav();
}

void readRecipes(const std::string& file, Bakery& bakery, std::vector<Recipe>& recipes)
{
    Place place{file};
    for (const std::string& line : splitLines(bakery.read(file))) {
        ++place.line;
        Words words = splitWords(line);
        // Drops everything from the first word that starts with # to the end of the line.
        words.erase(std::ranges::find_if(words, [](const std::string& word) { return word.starts_with('#'); }),
                    words.end());
        if (words.empty())
            continue;
        bakery.report.attempt(place, [&] {
            const bool hasLevel = words.size() == 4 && words[2] == "level";
            if (words[0] == "sound" && (words.size() == 2 || hasLevel))
                recipes.push_back({words[1], place, hasLevel ? toNumber(words[3]) : 0});
            else if (words[0] != "sound" && !recipes.empty() && recipes.back().place.file == file)
                recipes.back().steps.push_back({words, place});
            else
                throw Fault("expected: sound <name> [level <dB>]");
        });
    }
}

} // namespace

Words bakeAudio(Bakery& bakery)
{
    std::vector<Job> jobs;
    for (const std::string& file : bakery.find("music", ".abc")) {
        const std::string abc = bakery.read(file);
        jobs.push_back(
            {"sound/" + Path(file).stem().string() + ".mp3", {file, 1}, abc, [=] { return makeTune(abc, file); }});
    }
    std::vector<Recipe> recipes;
    for (const std::string& file : bakery.find("sounds", ".sounds"))
        readRecipes(file, bakery, recipes);
    Words ids;
    for (const Recipe& recipe : recipes) {
        // Built from words without comments or spacing, and without the name, so changing those
        // does not bake the sound again.
        std::string source = toText(recipe.level);
        for (const Step& step : recipe.steps)
            source += '\n' + join(step.words, " ");
        ids.push_back("sound/" + recipe.name);
        // The job keeps a reference into recipes, so that vector must not grow or go away until
        // the jobs have run.
        jobs.push_back({ids.back() + ".wav", recipe.place, source, [&recipe] { return makeSound(recipe); }});
    }

    parallelFor(jobs.size(), [&](std::size_t i) {
        const Job& job = jobs[i];
        bakery.report.attempt(job.place, [&] {
            // The digest of the code is part of the key, so a change to it retires earlier
            // results. The file name is not, so equal sources share one entry.
            const std::string key = digest(concat(STONEWHEEL_CODE_DIGEST, job.source));
            if (!bakery.cache.has(key))
                bakery.cache.write(key, job.make());
            bakery.addCached(job.file, key);
        });
    });
    return ids;
}

} // namespace baker
