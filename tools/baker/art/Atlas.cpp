/*
 * Packs the loose sprites of one art file into pages. Equal pictures are first reduced to one slot
 * each, the slots are sorted by height, and several shelf widths are tried before the final
 * layout. Pages are then drawn in parallel, and every sprite looks up its slot by its pixels to
 * learn its page and position. The slots point into baked.loose, which must stay unchanged until
 * the last record is made.
 */
#include "tools/baker/art/Atlas.h"

#include "tools/baker/support/Parallel.h"

#include <cmath>
#include <map>

namespace baker {
namespace {

constexpr int PAGE_SIDE = 2048;
constexpr int RIM = 1;

struct Slot {
    const Image* image;
    std::size_t page = 0;
    Box box; ///< With the rim.
};

/// Lays the slots, tallest first, on shelves of a width, and returns the size of each page.
std::vector<Box> shelve(std::vector<Slot>& slots, int width)
{
    // A shelf is as high as its first slot, so the others fit only because the tallest come first.
    // With width 100, slots of 60x20, 50x20 and 30x10 land at (0,0), (0,20) and (60,0): the third
    // goes back to the first shelf, where 60 + 30 still fits.
    std::vector<Box> pages(1);
    std::vector<Box> shelves;
    for (Slot& slot : slots) {
        auto shelf =
            std::ranges::find_if(shelves, [&](const Box& used) { return used.width + slot.box.width <= width; });
        if (shelf == shelves.end()) {
            // The first slot of a page is taken whatever its height. Clearing the shelves closes
            // the old page, so open shelves belong to the last page alone.
            if (!shelves.empty() && pages.back().height + slot.box.height > PAGE_SIDE) {
                pages.emplace_back();
                shelves.clear();
            }
            shelf = shelves.insert(shelves.end(), {0, pages.back().height, 0, slot.box.height});
        }
        slot.page = pages.size() - 1;
        slot.box.x = shelf->width;
        slot.box.y = shelf->y;
        shelf->width += slot.box.width;
        pages.back() = pages.back().united(slot.box);
    }
    return pages;
}

/// The shelf width that wastes least.
int chooseWidth(std::vector<Slot>& slots)
{
    constexpr int STEP = 64;
    // Counted in pixels: every further page costs changes of texture.
    constexpr long PAGE_COST = 256 * 256;
    std::pair<long, int> best{std::numeric_limits<long>::max(), PAGE_SIDE};
    // Each trial overwrites the positions in the slots, so the caller must lay them out once more
    // with the chosen width. A single page of 512 by 256 costs 65536 + 131072 = 196608. On a tie
    // the smaller width wins.
    for (int width = PAGE_SIDE; width > 0; width -= STEP) {
        long cost = 0;
        for (const Box& page : shelve(slots, width))
            cost += PAGE_COST + static_cast<long>(page.width) * page.height;
        best = std::min(best, {cost, width});
    }
    return best.second;
}

} // namespace

void packAtlas(Baked& baked, const std::string& name)
{
    if (baked.loose.empty())
        return;
    // Comparing pixels instead of addresses is what makes equal pictures share one key.
    const auto byPixels = [](const Image* a, const Image* b) { return *a < *b; };
    std::map<const Image*, const Slot*, decltype(byPixels)> slotOf;
    std::vector<Slot> slots;
    for (const Baked::Loose& sprite : baked.loose) {
        // The slot stays null for now, as growing and sorting the vector would leave a pointer to
        // the wrong place.
        if (slotOf.emplace(&sprite.image, nullptr).second)
            slots.push_back({.image = &sprite.image, .box = sprite.image.box().grown(RIM)});
    }
    // A stable sort keeps the order of the sources among equal heights, so the same input gives
    // the same pages.
    std::ranges::stable_sort(slots, std::greater(), [](const Slot& slot) { return slot.box.height; });
    const std::vector<Box> pages = shelve(slots, chooseWidth(slots));
    for (const Slot& slot : slots)
        slotOf[slot.image] = &slot;

    const std::size_t firstPage = baked.files.size();
    // Resized before the threads start, so each can fill its own element without moving the
    // others.
    baked.files.resize(firstPage + pages.size());
    parallelFor(pages.size(), [&](std::size_t page) {
        Image image(pages[page].width, pages[page].height);
        for (const Slot& slot : slots) {
            if (slot.page == page)
                image.pasteWithRim(*slot.image, slot.box.x + RIM, slot.box.y + RIM);
        }
        baked.files[firstPage + page] = {concat(name, '_', page, ".png"), image.toPng()};
    });

    for (Baked::Loose& sprite : baked.loose) {
        const Slot& slot = *slotOf.at(&sprite.image);
        sprite.record.set("texturename", baked.files[firstPage + slot.page].name);
        // The position skips the rim: a box at (12, 0) gives sx 13 and sy 1.
        sprite.record.set("sx", toText(slot.box.x + RIM));
        sprite.record.set("sy", toText(slot.box.y + RIM));
        baked.records.push_back(std::move(sprite.record));
    }
    baked.loose.clear();
}

} // namespace baker
