/*
 * Gathers what the game's state, save and scene say into one JSON object, whose keys stay in the
 * order in which they are added here. It needs a running game: without a session the pilot throws
 * a Failure. Counting the draw calls draws a frame, so a dump also fails where nothing can be
 * drawn.
 */
#include "tools/pilot/Dump.h"

#include "game/data/save/qnSave.h"
#include "runtime/core/Clock.h"
#include "tools/pilot/Pilot.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace pilot {
namespace {

using Json = nlohmann::ordered_json;

Json describe(const Screen::Item& sprite)
{
    // The box is the part that shows, so its middle lies within the window. A picture from x 1200
    // to 1400 in a window 1280 wide gives x 1240 and w 80.
    return {{"id", sprite.name},
            {"x", std::lround(sprite.box.centre().x)},
            {"y", std::lround(sprite.box.centre().y)},
            {"w", std::lround(sprite.box.size.x)},
            {"h", std::lround(sprite.box.size.y)}};
}

void addProgress(Json& json, const qnSave& save)
{
    json["resources"] = {{"gold", save.getAsset(Resource::Gold)},
                         {"prisoners", save.getAsset(Resource::Prisoner)},
                         {"lifestones", save.getAsset(Resource::Lifestone)},
                         {"stones", save.getAsset(Resource::Stone)}};
    json["progressRegion"] = save.getGameProgressData().progressRegion;
}

} // namespace

std::string dump(Pilot& pilot)
{
    Json json{{"state", pilot.state()},
              {"frame", pilot.session().director().frameCount()},
              {"time", rt::Clock::nowSeconds()}};
    // Before a save exists, the resources and the progress region are left out.
    if (const qnSave* save = qnSave::getInstance())
        addProgress(json, *save);
    json["drawCalls"] = pilot.countDrawCalls();

    const Screen screen = pilot.screen();
    json["labels"] = screen.texts();
    json["sprites"] = Json::array();
    for (const Screen::Item& sprite : screen.sprites)
        json["sprites"].push_back(describe(sprite));
    json["messageBoxes"] = Json::array();
    for (const qnMessageBoxRequest& box : pilot.shell().messageBoxes)
        json["messageBoxes"].push_back({{"title", box.title}, {"message", box.message}});

    // A negative indent keeps the text free of line breaks. Bytes that are not valid UTF-8 are
    // replaced, where the library's default would throw.
    constexpr int ONE_LINE = -1;
    return json.dump(ONE_LINE, ' ', false, Json::error_handler_t::replace);
}

} // namespace pilot
