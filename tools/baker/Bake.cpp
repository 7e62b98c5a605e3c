/*
 * Runs a whole bake in a fixed order: art and audio, the catalog made from the art's records, the
 * game data that consults the catalog, and last the plain copies. The steps share one Bakery,
 * whose pack is completed by finish and whose report decides the return value.
 */
#include "tools/baker/Bake.h"

#include "tools/baker/art/ArtFiles.h"
#include "tools/baker/audio/Audio.h"
#include "tools/baker/support/Parallel.h"
#include "tools/baker/tables/GameData.h"

namespace baker {
namespace {

constexpr const char* FONT_NAME = "font/NanumGothicBold.otf";

void copyFiles(Bakery& bakery)
{
    bakery.pack.addCopy(FONT_NAME, STONEWHEEL_FONT, concat(std::filesystem::file_size(STONEWHEEL_FONT)));
    for (const std::string& file : bakery.find("shaders", ".fsh"))
        bakery.pack.add(file, bakery.read(file));
}

} // namespace

bool bake(const BakeOptions& options)
{
    if (!std::filesystem::is_directory(options.content))
        throw Fault("there is no folder " + quote(options.content) + "; run from the root of the repository");
    Bakery bakery{options.content, Cache(options.cache), Pack(options.pack), Report(options.lenient)};

    std::vector<Element> records;
    Words sounds;
    // Each half fills its own variable, so no lock is needed. Both must be done before the catalog
    // takes the records.
    parallelFor(2, [&](std::size_t half) {
        if (half == 0)
            records = bakeArt(bakery);
        else
            sounds = bakeAudio(bakery);
    });
    const Catalog catalog(std::move(records), bakery.report);
    catalog.writeResourceFiles(sounds, bakery);
    bakeGameData(bakery, catalog);
    copyFiles(bakery);

    if (const int written = bakery.pack.finish(); written > 0)
        std::printf("Baked %d file(s) into %s\n", written, options.pack.c_str());
    bakery.report.print(options.content, options.warnings);
    // The sheet is given the pack by its path, so it has to come after finish.
    if (!options.sheet.patterns.empty())
        drawContactSheet(options.sheet, catalog, options.pack);
    return !bakery.report.hasErrors();
}

} // namespace baker
