/*
 * Builds the elements that describe sprites, animations and state lists for the game. An
 * animation's record must have its keys as children before its timing is set, since the frame
 * count is taken from them.
 */
#include "tools/baker/art/Records.h"

namespace baker {
namespace {

constexpr int ANIMATION_FPS = 12;
constexpr int EFFECT_FPS = 20;

} // namespace

Element makeRecord(std::string kind, const std::string& id, const Place& place)
{
    return {.name = std::move(kind), .attributes = {{"id", id}}, .place = place};
}

Element makeSpriteRecord(const std::string& id, const Picture& picture, const Place& place)
{
    Element record = makeRecord("sprite", id, place);
    record.set("sw", toText(picture.image.width()));
    record.set("sh", toText(picture.image.height()));
    // The picture's corner is given relative to the origin and the pivot relative to the corner,
    // hence the sign: a corner at -20 puts the pivot at 20.
    record.set("cx", toText(-picture.x));
    record.set("cy", toText(-picture.y));
    return record;
}

void setTiming(Element& record, const Element& timing, std::vector<double> holds)
{
    // Strikes are checked against the keys as drawn, before a lone one is doubled, so with one key
    // only frame 0 passes.
    const int frames = static_cast<int>(record.children.size());
    for (const double frame : toNumbers(timing.get("strike"))) {
        if (frame < 0 || frame >= frames)
            throw Fault(concat("frame ", frame, " is past the end of an animation of ", frames, " frames"),
                        timing.place);
    }
    // Keys without a hold last one frame, and holds beyond the last key are dropped.
    holds.resize(record.children.size(), 1);
    // The game shows a lone key only once its clock has moved.
    if (frames == 1) {
        // A lone key held for 3 becomes two equal keys with the sequence "3/1" and a framesize of
        // 2.
        record.children.push_back(record.children.front());
        holds.push_back(1);
    }
    const int fps = timing.integer("fps", timing.name == "effect" ? EFFECT_FPS : ANIMATION_FPS);
    if (fps < 1 || std::ranges::any_of(holds, [](double hold) { return hold < 1 || hold != static_cast<int>(hold); }))
        throw Fault("'fps' and 'hold' are whole numbers from 1", timing.place);
    Words lengths;
    std::ranges::transform(holds, std::back_inserter(lengths), toText);
    record.set("framesize", concat(holds.size()));
    record.set("fps", toText(fps));
    record.set("framesequence", join(lengths, "/"));
    record.set("isloop", timing.flag("loop") ? "true" : "false");
    if (timing.has("strike"))
        record.set("_strike", join(splitWords(timing.get("strike")), ";"));
}

void addState(Element& list, const std::string& state, const std::string& sprite, const Place& place)
{
    list.children.push_back({.name = "listdata", .attributes = {{"id", state}, {"sprite", sprite}}, .place = place});
}

} // namespace baker
