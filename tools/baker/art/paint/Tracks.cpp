/*
 * Turns animation text into named curves over time 0 to 1, samples them, and turns a sample into
 * an SVG transform and an opacity. Tracks::read splits the text at names ending in a colon and
 * hands the words between them to readCurve, which uses the Timeline to place frames in time.
 * Tracks::at then gives a Stance, from which getMovement picks the channels under one prefix.
 */
#include "tools/baker/art/paint/Tracks.h"

#include "tools/baker/support/Fault.h"
#include "tools/baker/support/Text.h"

#include <cmath>

namespace baker {
namespace {

constexpr std::string_view CHANNELS[] = {"rotate", "x", "y", "scale", "sx", "sy", "skew", "opacity"};

/// A scale of exactly 0 cannot be inverted, which the renderer refuses.
constexpr double LEAST_SCALE = 0.001;

// Values written as frame=value are pinned; the others spread evenly between their pinned
// neighbours. The first value sits at time 0 and the last at time 1 unless pinned. In a loop of 12
// frames, "0 3=40 0" gets the times 0, 0.25 and 1, while "0 10 0" gets 0, 0.5 and 1.
Curve readCurve(const std::string& name, const Words& values, const Timeline& timeline)
{
    if (values.empty())
        throw Fault("the track " + quote(name) + " has no values");
    std::vector<Curve::Key> keys;
    std::size_t lastPinned = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Words pin = split(values[i], '=');
        const double time = pin.size() > 1 ? timeline.timeOf(toNumber(pin.front())) : (i == 0 ? 0 : 1);
        // The time of an unpinned value in the middle is a placeholder until the next pinned
        // value, or the last one, is reached.
        keys.push_back({time, toNumber(pin.back())});
        if (i == 0 || (pin.size() == 1 && i + 1 < values.size()))
            continue;
        const double from = keys[lastPinned].time;
        if (time < from)
            throw Fault("the frames of the track " + quote(name) + " must rise and lie within the animation");
        for (std::size_t free = lastPinned + 1; free < i; ++free)
            keys[free].time = std::lerp(from, time, double(free - lastPinned) / double(i - lastPinned));
        lastPinned = i;
    }
    const auto coincide = [](const Curve::Key& a, const Curve::Key& b) { return a.time == b.time; };
    // Of neighbouring keys at the same time the first stays, so the times in the curve strictly
    // rise.
    keys.erase(std::unique(keys.begin(), keys.end(), coincide), keys.end());
    return {std::move(keys), timeline.loops};
}

} // namespace

double Timeline::timeOf(double frame) const
{
    // In a loop, time 1 is frame 0 again, so the last of 12 frames lies at 11/12. Otherwise the
    // last frame reaches 1, or with centred frames half a span less: 4 of them lie at 0.125,
    // 0.375, 0.625 and 0.875.
    if (loops)
        return frame / frames;
    return centred ? (frame + 0.5) / frames : frame / std::max(1, frames - 1);
}

void checkChannel(std::string_view name)
{
    if (!contains(CHANNELS, name))
        throw Fault("unknown track " + quote(name));
}

void Tracks::read(std::string_view text, const Timeline& timeline)
{
    std::string spaced;
    for (const char c : text)
        spaced += c == ':' ? ": " : std::string(1, c == ';' ? ' ' : c);
    const Words words = splitWords(spaced);
    const auto isName = [](const std::string& word) { return word.ends_with(':'); };
    for (auto word = words.begin(); word != words.end();) {
        if (!isName(*word))
            throw Fault("a track starts with a name and a colon, not " + quote(*word));
        const std::string name = word->substr(0, word->size() - 1);
        // A name without a dot passes unchecked, since it may be that of a variable.
        if (const std::size_t dot = name.find('.'); dot != std::string::npos)
            checkChannel(name.substr(dot + 1));
        const auto end = std::find_if(word + 1, words.end(), isName);
        m_curves.insert_or_assign(name, readCurve(name, {word + 1, end}, timeline));
        word = end;
    }
}

Stance Tracks::at(double time) const
{
    Stance stance;
    for (const auto& [name, curve] : m_curves)
        stance[name] = curve.at(time);
    return stance;
}

Movement getMovement(const Stance& stance, const std::string& prefix, double jointX, double jointY)
{
    const auto channel = [&](const char* name, double rest) {
        const auto found = stance.find(prefix + name);
        return found == stance.end() ? rest : found->second;
    };
    const double scaleX = channel("scale", 1) * channel("sx", 1);
    const double scaleY = channel("scale", 1) * channel("sy", 1);
    // Taking the absolute value lets negative scales through, which mirror the element. One that
    // is too thin is hidden by its opacity instead.
    if (std::abs(scaleX) < LEAST_SCALE || std::abs(scaleY) < LEAST_SCALE)
        return {.opacity = 0};
    // SVG applies the rightmost step first: the joint moves to the origin, the element is scaled,
    // skewed and turned there, and then goes back with x and y added.
    return {concat("translate(", jointX + channel("x", 0), ' ', jointY + channel("y", 0), ") rotate(",
                   channel("rotate", 0), ") skewX(", channel("skew", 0), ") scale(", scaleX, ' ', scaleY,
                   ") translate(", -jointX, ' ', -jointY, ") "),
            channel("opacity", 1)};
}

} // namespace baker
