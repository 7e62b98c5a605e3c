/*
 * Bakes one element of an art file into records, loose sprites and finished files. bakeItem hands
 * the element to bakeAll, which runs once for each value of `for`, binds the variables and starts
 * an ItemBaker that picks a routine by the element's name. Stills, animations and poses are drawn
 * by the painter and cut by Framing, while strips are pasted together cell by cell. State lists
 * call bakeAll again for their children, so items nest, with dotted ids. All output gathers in one
 * Baked that is passed down by reference.
 */
#include "tools/baker/art/Items.h"

#include "tools/baker/art/Framing.h"
#include "tools/baker/art/Maps.h"
#include "tools/baker/art/Poses.h"
#include "tools/baker/art/Records.h"
#include "tools/baker/art/paint/Painter.h"
#include "tools/baker/support/Parallel.h"

namespace baker {
namespace {

constexpr int EFFECT_FRAMES = 10;
constexpr int MOST_FRAMES = 1000;

// Elements that other drawings refer to: they bake to nothing at the top level and are skipped
// among the children of a state list.
constexpr std::string_view DEFINITIONS[] = {"",        "defs",     "symbol",         "plan",
                                            "title",   "desc",     "mask",           "filter",
                                            "pattern", "clipPath", "linearGradient", "radialGradient"};

/// The attributes of an element with their formulas computed, but for those that the painter computes frame by frame.
Element settle(const Element& element, const Scope& scope)
{
    constexpr std::string_view PER_FRAME[] = {"let", "keys", "at", "transform", "opacity"};
    Element settled = element.shell();
    within(element.place, [&] {
        for (auto& [key, value] : settled.attributes) {
            if (!contains(PER_FRAME, key))
                value = scope.fill(value);
        }
    });
    return settled;
}

/// Bakes one item, with one value of its `for`.
class ItemBaker {
public:
    // The raw source is kept beside its settled copy because the painter needs the formulas that
    // change by frame. Source, scope and output are held by reference and must outlive the baker.
    ItemBaker(const Element& source, const Scope& scope, std::string id, Baked& baked)
        : m_source(source), m_item(settle(source, scope)), m_scope(scope), m_id(std::move(id)), m_baked(baked)
    {}

    /// Bakes every repetition of an element, with the ids after a prefix, and returns the ids without it.
    static Words bakeAll(const Element& source, const Scope& outer, const std::string& prefix, Baked& baked)
    {
        Words ids;
        // Each repetition has a scope of its own, and the order inside counts: size and variables
        // first, then the plan's defaults, then the condition and the id, which may use them.
        outer.forEach(source, [&](Scope& scope) {
            // The size may be written with the variables, and the variables with the size.
            const bool sizeFirst = (source.get("size") + source.get("box")).find('{') == std::string::npos;
            if (sizeFirst)
                Painter::bindSize(source, scope);
            scope.let(source.get("let"));
            if (!sizeFirst)
                Painter::bindSize(source, scope);
            bindPlanDefaults(source, scope);
            // A repetition whose condition is zero leaves before its id is looked at, so it
            // appears neither in the output nor in the returned ids.
            if (toNumber(scope.fill(source.get("if", "1"))) == 0)
                return;
            ids.push_back(scope.fill(source.require("id")));
            if (ids.back().empty())
                throw Fault("the id is empty");
            // The record carries the full id, while the caller gets the short one: prefix "door."
            // and id "open" bake "door.open" and return "open".
            ItemBaker(source, scope, prefix + ids.back(), baked).bake();
        });
        return ids;
    }

private:
    void bake()
    {
        const std::string& kind = m_item.name;
        // Only a sprite without `hit` takes this short path. A collision rectangle is put on an
        // anisprite record, which comes from drawFrames, so a sprite with `hit` is left to the
        // branches below.
        if (kind == "sprite" && !m_item.has("hit"))
            addSprite(Framing(m_item).render(Painter::paint(m_source, m_scope)));
        else if (isDrawnItem(m_item) && kind != "puppet")
            addWhole(drawFrames(m_id, m_item, {}));
        else if (kind == "puppet")
            bakePuppet();
        else if (kind == "strip")
            bakeStrip();
        else if (kind == "states")
            bakeStates();
        else if (kind == "alias")
            bakeAlias();
        else if (kind == "map")
            bakeMap(m_source, m_item, m_scope, m_baked);
        else
            throw Fault(concat("unknown item <", kind, '>'));
    }

    void addWhole(Element record)
    {
        // A puppet's list does not pass this test; bakePuppet has already given it a rectangle.
        if (record.name == "anisprite" && m_item.has("hit"))
            record.set("collision_rect", Framing(m_item).getCollisionRect(m_item));
        m_baked.records.push_back(withZoom(std::move(record)));
    }

    Element withZoom(Element record) const
    {
        if (m_item.has("zoom"))
            record.set("_zoom", m_item.get("zoom"));
        return record;
    }

    void addSprite(Picture picture)
    {
        Element record = withZoom(makeSpriteRecord(m_id, picture, m_item.place));
        // Most sprites stay loose, their record paired with their pixels and without a texture
        // name. A strip, or an item that asks for `file`, gets a PNG of its own, named after its
        // id.
        if (!m_item.flag("file") && m_item.name != "strip") {
            m_baked.loose.push_back({std::move(record), std::move(picture.image)});
            return;
        }
        const std::string file = m_id + ".png";
        record.set("texturename", file);
        m_baked.files.push_back({file, picture.image.toPng(), m_item.place});
        m_baked.records.push_back(std::move(record));
    }

    /// Draws the frames of an animation or of a pose, and returns the record that plays them.
    Element drawFrames(const std::string& id, const Element& timing, const std::vector<Element>& trackTexts)
    {
        // The timing element is the item itself or one pose of a puppet, while the drawing and its
        // framing come from the item in both cases.
        const bool isEffect = timing.name == "effect";
        const Timeline timeline{timing.integer("frames", isEffect ? EFFECT_FRAMES : 1), timing.flag("loop"), isEffect};
        if (timeline.frames < 1 || timeline.frames > MOST_FRAMES)
            throw Fault(concat("an animation has 1 to ", MOST_FRAMES, " frames"), timing.place);
        Tracks tracks;
        // The tracks are read in full before the frames are drawn, since the parallel work below
        // only looks things up in them.
        for (const Element& text : trackTexts)
            within(text.place, [&] { tracks.read(m_scope.fill(text.text), timeline); });

        const Framing framing(m_item);
        // The slots exist before the threads start, so each frame writes to its own without a lock
        // and the order does not depend on which finishes first.
        std::vector<Picture> pictures(static_cast<std::size_t>(timeline.frames));
        parallelFor(pictures.size(), [&](std::size_t frame) {
            // A scope for each frame keeps its time and variables away from the shared m_scope and
            // from the other threads.
            Scope scope = m_scope.inner();
            scope.inherited.timeline = timeline;
            scope.inherited.frame = static_cast<int>(frame);
            scope.inherited.time = timeline.timeOf(scope.inherited.frame);
            const Stance stance = tracks.at(scope.inherited.time);
            if (timing.name == "pose") {
                scope.inherited.state = timing.get("id");
                // This points at a local, so it is good only until this frame has been painted.
                scope.inherited.pose = &stance;
            }
            // Track names without a dot become plain variables for the formulas; in a pose the
            // dotted ones are still reached through the stance.
            for (const auto& [name, value] : stance) {
                if (name.find('.') == std::string::npos)
                    scope.bind(name, toText(value));
            }
            pictures[frame] = framing.render(Painter::paint(m_source, scope));
        });

        Element record = makeRecord("anisprite", id, m_item.place);
        for (Picture& picture : pictures) {
            // The id takes the number of children so far, so it must be made before the child is
            // added. The picture is likewise read for its record and its box before its pixels are
            // moved out below.
            Element frame = makeSpriteRecord(concat(id, '.', record.children.size()), picture, m_item.place);
            frame.set("_inner", "1");
            record.children.push_back({.name = "anidata", .attributes = {{"sprite", frame.get("id")}}});
            // This is kept across the calls for one puppet, so it stays the box of the first frame
            // of the first pose.
            if (m_firstInk.isEmpty())
                m_firstInk = picture.box();
            m_baked.loose.push_back({std::move(frame), std::move(picture.image)});
        }
        setTiming(record, timing, toNumbers(timing.get("hold")));
        return record;
    }

    void bakePuppet()
    {
        Element list = makeRecord("spritelist", m_id, m_item.place);
        const Framing framing(m_item);
        for (const Element& source : collectPoses(m_source, m_scope)) {
            const Element pose = settle(source, m_scope);
            Element animation = drawFrames(m_id + '.' + pose.get("id"), pose, source.children);
            // The pose's own rectangle wins, then the puppet's, then the box of the first picture
            // drawn. That box is set by drawFrames, so this has to follow it.
            const Element& owner = pose.has("hit") ? pose : m_item;
            animation.set("collision_rect",
                          owner.has("hit") ? framing.getCollisionRect(owner) : toRectText(m_firstInk));
            animation.set("_inner", "1");
            addState(list, pose.get("id"), animation.get("id"), m_item.place);
            // The list takes the rectangle of its first pose, whatever the later poses have.
            if (!list.has("collision_rect"))
                list.set("collision_rect", animation.get("collision_rect"));
            m_baked.records.push_back(std::move(animation));
        }
        addWhole(std::move(list));
    }

    void bakeStates()
    {
        Element list = makeRecord("spritelist", m_id, m_item.place);
        for (const Element& child : m_source.children) {
            if (!contains(DEFINITIONS, child.name)) {
                // The children bake into the same output, so their records come before the list
                // that names them. One child with a `for` can add several states.
                for (const std::string& state : bakeAll(child, m_scope, m_id + '.', m_baked))
                    addState(list, state, m_id + '.' + state, child.place);
            }
        }
        // Reached also when each child's condition was zero.
        if (list.children.empty())
            throw Fault("a state list needs a state");
        if (m_item.has("default"))
            list.set("default", m_item.get("default"));
        addWhole(std::move(list));
    }

    void bakeAlias()
    {
        Element record = makeRecord("alias", m_id, m_item.place);
        record.set("to", m_item.require("to"));
        addWhole(std::move(record));
    }

    void bakeStrip()
    {
        const std::string& characters = m_item.require("chars");
        const std::vector<double> size = m_item.numbers("cell", {0, 0});
        // The cells stand in one row: cells of 20 by 30 for "0123" make a picture of 80 by 30,
        // with the "2" at x 40. The characters are counted in bytes, so each has to be a
        // single-byte one. No characters give a width of 0, which Image refuses.
        const Box cell{0, 0, static_cast<int>(size[0]), static_cast<int>(size[1])};
        Picture strip{Image(cell.width * static_cast<int>(characters.size()), cell.height)};
        int index = 0;
        for (const char character : characters) {
            Scope scope = m_scope.inner();
            scope.bind("c", std::string(1, character));
            scope.bind("c_index", toText(index));
            // Drawn straight into the cell, without Framing, so that scale and trim cannot upset
            // the even spacing.
            strip.image.paste(Image::render(Painter::paint(m_source, scope), cell), index++ * cell.width, 0);
        }
        addSprite(std::move(strip));
    }

    const Element& m_source;
    Element m_item;
    const Scope& m_scope;
    std::string m_id;
    Baked& m_baked;
    Box m_firstInk;
};

} // namespace

Baked bakeItem(const Element& item, const Scope& scope)
{
    Baked baked;
    if (contains(DEFINITIONS, item.name))
        return baked;
    ItemBaker::bakeAll(item, scope, "", baked);
    // The group goes on whatever the item baked, inner frames and nested states included.
    if (item.has("group")) {
        for (Element& record : baked.records)
            record.set("_group", item.get("group"));
        for (Baked::Loose& sprite : baked.loose)
            sprite.record.set("_group", item.get("group"));
    }
    return baked;
}

} // namespace baker
