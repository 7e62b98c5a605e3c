/*
 * Draws chosen records of the catalog as captioned strips of frames on PNG pages. drawContactSheet
 * finds the records for each pattern and adds them to a ContactSheet, which turns each into a
 * Strip of Tiles with patches from the Viewer. Drawing then alternates between layOut, which gives
 * tiles their place and says how many strips fit, and drawPage, which paints just those. Tiles
 * point into the catalog, so it must outlive the sheet.
 */
#include "tools/baker/sheet/ContactSheet.h"

#include "tools/baker/art/paint/Color.h"
#include "tools/baker/sheet/Viewer.h"

#include <fnmatch.h>

#include <cmath>
#include <span>

namespace baker {
namespace {

constexpr int GAP = 10;
constexpr int FRAME_GAP = 2;
constexpr int CAPTION_HEIGHT = 16;
constexpr int CAPTION_SIZE = 12;
// An estimate of the width of a letter, which lets the layout run before there is a cairo context
// to measure text.
constexpr int CAPTION_ADVANCE = 7;
constexpr int PIVOT_ARM = 4;

constexpr Color BOX_COLOR{255, 255, 255};
constexpr Color PIVOT_COLOR{0, 60, 255};
constexpr Color HIT_COLOR{255, 0, 0};
constexpr Color STRIKE_COLOR{255, 220, 0};

/// One frame on the sheet. The first of a strip has the caption.
struct Tile {
    const Element* record;
    int frame;
    Viewer::Frame patches;
    Box bounds; ///< From the pivot, unzoomed.
    std::string caption;
    Box place; ///< On the sheet.
};

using Strip = std::vector<Tile>;

int getCaptionWidth(const Strip& strip)
{
    // Needs a strip with at least one tile, and counts bytes, not letters.
    return CAPTION_ADVANCE * static_cast<int>(strip.front().caption.size());
}

void setColor(cairo_t* context, const Color& color)
{
    // Color runs from 0 to 255, cairo from 0 to 1.
    cairo_set_source_rgb(context, color.red / 255, color.green / 255, color.blue / 255);
}

bool matches(const std::string& pattern, const Element& record)
{
    const auto fits = [](const std::string& glob, const std::string& text) {
        return fnmatch(glob.c_str(), text.c_str(), 0) == 0;
    };
    // A record marked as inner shows up only when asked for by its exact id, so wildcards do not
    // flood the sheet with them.
    if (record.has("_inner"))
        return pattern == record.get("id");
    if (pattern.ends_with(".svg"))
        return fits("*/" + pattern, "/content/" + record.place.file);
    return fits(pattern, record.get("id"));
}

class ContactSheet {
public:
    ContactSheet(const SheetOptions& options, const Catalog& catalog, const Path& pack)
        : m_options(options), m_catalog(catalog), m_viewer(catalog, pack)
    {}

    void add(const Element& record, const std::string& caption)
    {
        // A list of sprites becomes one strip for each state, captioned like "hero.walk"; a state
        // whose sprite is not in the catalog is passed over. For a still sheet the list is drawn
        // as one record.
        if (record.name == "spritelist" && !m_options.still) {
            for (const Element& state : record.children) {
                if (const Element* sprite = m_catalog.find(state.get("sprite")))
                    add(*sprite, caption + '.' + state.get("id"));
            }
        } else if (m_shown.insert(caption).second) {
            addStrip(record, caption);
        }
    }

    /// The PNG files of the pages.
    Words draw()
    {
        Words pages;
        // Ends because layOut takes at least one strip. It also moves the tiles from the origin to
        // their place, so draw must run only once.
        for (std::span<Strip> rest = m_strips; !rest.empty();) {
            const std::size_t count = layOut(rest);
            pages.push_back(drawPage(rest.first(count)));
            rest = rest.subspan(count);
        }
        return pages;
    }

private:
    std::string drawPage(std::span<const Strip> strips) const
    {
        Box all;
        for (const Strip& strip : strips) {
            // Makes the page wide enough for a caption that is longer than its strip; y and height
            // hardly matter here.
            all = all.united({strip.front().place.x, 0, getCaptionWidth(strip), 1});
            for (const Tile& tile : strip)
                all = all.united(tile.place);
        }
        Image image(all.right() + GAP, all.bottom() + GAP);
        const Surface surface = image.surface();
        const std::unique_ptr<cairo_t, void (*)(cairo_t*)> context(cairo_create(surface.get()), cairo_destroy);
        const Color backdrop = Color::parse(m_options.backdrop);
        setColor(context.get(), backdrop);
        cairo_paint(context.get());
        cairo_select_font_face(context.get(), "NanumGothic", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(context.get(), CAPTION_SIZE);
        for (const Strip& strip : strips) {
            for (const Tile& tile : strip) {
                // The green channel alone stands for brightness: above half, the caption gets the
                // default colour instead of white.
                setColor(context.get(), backdrop.green > BOX_COLOR.green / 2 ? Color() : BOX_COLOR);
                cairo_move_to(context.get(), tile.place.x, tile.place.y - (CAPTION_HEIGHT - CAPTION_SIZE));
                cairo_show_text(context.get(), tile.caption.c_str());
                // Showing text leaves a current point behind, which would otherwise carry over
                // into what the tile draws.
                cairo_new_path(context.get());
                drawTile(context.get(), tile);
            }
        }
        // Cairo may hold back drawing, so it has to finish before the pixels are read.
        cairo_surface_flush(surface.get());
        return image.toPng();
    }

    void addStrip(const Element& record, const std::string& caption)
    {
        const int frames = m_viewer.countFrames(record);
        // An animation that plays once shows most a little way in.
        const int stillFrame = record.get("isloop") == "false" ? frames / 3 : 0;
        Strip strip;
        Box bounds;
        for (int frame = 0; frame < frames; ++frame) {
            if (m_options.still && frame != stillFrame)
                continue;
            strip.push_back({&record, frame, m_viewer.getFrame(record, frame)});
            // One box around all the frames keeps the pivot at the same spot in every tile, so
            // movement between frames can be compared.
            bounds = bounds.united(Viewer::getBounds(strip.back().patches));
        }
        for (Tile& tile : strip) {
            tile.bounds = bounds;
            tile.place = {0, 0, zoomed(bounds.width), zoomed(bounds.height)};
        }
        // The viewer must report at least one frame, or there is no front. With guides the caption
        // also tells the size before zooming, such as "hero 32x48".
        strip.front().caption = m_options.guides ? concat(caption, ' ', bounds.width, 'x', bounds.height) : caption;
        m_strips.push_back(std::move(strip));
    }

    // Rounds up so that no edge is cut off: 5 at a zoom of 0.5 takes 3 pixels. An empty box still
    // takes one.
    int zoomed(int length) const { return std::max(1, static_cast<int>(std::ceil(length * m_options.zoom))); }

    /// Flows the strips like words on a page, and returns how many fit.
    std::size_t layOut(std::span<Strip> strips) const
    {
        int x = GAP;
        int y = GAP + CAPTION_HEIGHT;
        int bottom = 0;
        const auto makeRoom = [&](int width) {
            // Never breaks at the start of a line, where something too wide would not fit any
            // better on the next.
            if (x > GAP && x + width > m_options.width) {
                x = GAP;
                y = bottom + GAP + CAPTION_HEIGHT;
            }
        };
        std::size_t count = 0;
        for (Strip& strip : strips) {
            // Tries to keep a strip on one line by starting a new one for it. A strip wider than
            // the sheet is then broken between tiles below.
            makeRoom(std::max(getCaptionWidth(strip),
                              static_cast<int>(strip.size()) * (strip.front().place.width + FRAME_GAP)));
            // The first strip is taken however tall it is, or draw would never finish. Only the
            // first line of a strip is tested, so a page can grow past the height; drawPage sizes
            // the image by the tiles themselves.
            if (count > 0 && y + strip.front().place.height > m_options.height)
                break;
            const int captionEnd = x + getCaptionWidth(strip);
            for (Tile& tile : strip) {
                makeRoom(tile.place.width);
                tile.place = tile.place.moved(x, y);
                bottom = std::max(bottom, tile.place.bottom());
                x = tile.place.right() + FRAME_GAP;
            }
            // Keeps the next strip clear of a long caption: 20 letters from x = 10 reach 150, so
            // it starts at 160 even if the tile ended at 42.
            x = std::max(x, captionEnd) + GAP;
            ++count;
        }
        return count;
    }

    void drawTile(cairo_t* context, const Tile& tile) const
    {
        cairo_save(context);
        // Cairo applies the latest call first: the corner of the bounds goes to the origin, then
        // comes the zoom, then the move to the tile's place.
        cairo_translate(context, tile.place.x, tile.place.y);
        cairo_scale(context, m_options.zoom, m_options.zoom);
        cairo_translate(context, -tile.bounds.x, -tile.bounds.y);
        Viewer::draw(context, tile.patches);
        if (m_options.guides)
            drawGuides(context, tile);
        cairo_restore(context);
    }

    void drawGuides(cairo_t* context, const Tile& tile) const
    {
        const auto outline = [&](const Box& box, const Color& color) {
            setColor(context, color);
            cairo_rectangle(context, box.x, box.y, box.width, box.height);
            cairo_stroke(context);
        };
        // The context is already zoomed, so this gives lines one pixel wide on the sheet.
        cairo_set_line_width(context, 1 / m_options.zoom);
        // The record lists its strike frames by number with semicolons between, and they are
        // compared as text.
        const bool strikes = contains(split(tile.record->get("_strike"), ';'), toText(tile.frame));
        outline(tile.bounds, strikes ? STRIKE_COLOR : BOX_COLOR);
        const std::vector<double> hit = tile.record->numbers("collision_rect", {0, 0, 0, 0});
        outline(Box::between(int(hit[0]), int(hit[1]), int(hit[2]), int(hit[3])), HIT_COLOR);
        // Boxes without height or width are stroked as plain lines, and the two cross at 0, 0, the
        // pivot.
        outline({-PIVOT_ARM, 0, 2 * PIVOT_ARM, 0}, PIVOT_COLOR);
        outline({0, -PIVOT_ARM, 0, 2 * PIVOT_ARM}, PIVOT_COLOR);
    }

    const SheetOptions& m_options;
    const Catalog& m_catalog;
    Viewer m_viewer;
    std::vector<Strip> m_strips;
    // Captions already used.
    std::set<std::string> m_shown;
};

} // namespace

void drawContactSheet(const SheetOptions& options, const Catalog& catalog, const Path& pack)
{
    ContactSheet sheet(options, catalog, pack);
    for (const std::string& pattern : options.patterns) {
        std::vector<const Element*> found;
        for (const Element& record : catalog.records()) {
            if (matches(pattern, record))
                found.push_back(&record);
        }
        // Thrown before any page is written, so a mistyped pattern leaves earlier sheets as they
        // were.
        if (found.empty())
            throw Fault("nothing baked matches " + quote(pattern));
        // Sorts the finds of one pattern by their place in the sources, while the patterns keep
        // the order in which they were given. Records with the same place stay in catalog order.
        std::ranges::stable_sort(found, {}, &Element::place);
        for (const Element* record : found)
            sheet.add(*record, record->get("id"));
    }
    const Path first = std::filesystem::absolute(options.output);
    int number = 0;
    for (const std::string& png : sheet.draw()) {
        const Path page =
            ++number == 1 ? first : first.parent_path() / concat(first.stem().string(), '-', number, ".png");
        writeFile(page, png);
        std::printf("Drew %s\n", page.c_str());
    }
}

} // namespace baker
