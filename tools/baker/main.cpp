/*
 * Reads the command line into BakeOptions and hands them to bake, whose result becomes the exit
 * status. CLI11 writes straight into the fields of the options, so their defaults have to be in
 * place before they are bound.
 */
#include "tools/baker/Bake.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv)
try {
    baker::BakeOptions options;
    // Linux gives the path of the running program here, so the default does not depend on the
    // working directory: /a/build/baker leads to /a/assets/res.
    options.pack = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets/res";

    CLI::App app("Bakes the sources under content/ into the game's pack. See docs/content.md.");
    // Options added later inherit this setting, so it must come first; it makes --help show the
    // default values.
    app.option_defaults()->always_capture_default();
    app.add_option("--content", options.content, "The folder of the sources");
    app.add_option("--pack", options.pack, "The folder to bake into");
    app.add_option("--cache", options.cache, "The folder that keeps earlier results");
    app.add_flag("--lenient", options.lenient, "Let broken references pass")->envname("STONEWHEEL_LENIENT_BAKE");
    app.add_flag("--warnings", options.warnings, "List the broken references that were let pass");

    baker::SheetOptions& sheet = options.sheet;
    app.add_option("--sheet", sheet.patterns, "Draw a contact sheet of these ids or .svg files; * is a wildcard");
    app.add_option("-o,--output", sheet.output, "The sheet's PNG file");
    app.add_option("--zoom", sheet.zoom, "The sheet's scale")->check(CLI::PositiveNumber);
    app.add_option("--width", sheet.width, "The sheet's width in pixels");
    app.add_option("--height", sheet.height, "The height in pixels at which the sheet starts another page");
    app.add_option("--backdrop", sheet.backdrop, "The sheet's colour");
    app.add_flag("--guides", sheet.guides, "Mark boxes, pivots, collision rectangles and strike frames");
    app.add_flag("--still", sheet.still, "Show one frame of each sprite");
    // Returns from main by itself after --help or a wrong argument.
    CLI11_PARSE(app, argc, argv);

    // Asking for a sheet implies --lenient.
    options.lenient |= !sheet.patterns.empty();
    return baker::bake(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return EXIT_FAILURE;
}
