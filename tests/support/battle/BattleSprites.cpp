/*
 * Gives a headless engine the pictures, sprites, animations, state lists and map that a battle
 * looks up by name. The helpers write XML text in which animations draw the sprite "dot" and state
 * lists point at the animations "loop" and "pose". addBattleSprites joins it all into one resource
 * file, and puts the pictures and the map among the host's assets.
 */
#include "tests/support/battle/BattleSprites.h"

#include "tests/support/engine/HeadlessEngine.h"

namespace test {
namespace {

constexpr float SECONDS_A_FRAME = 0.05f;
constexpr int EFFECT_FRAMES = 12;
constexpr int POSE_FRAMES = 6;
constexpr const char* BODY = "-20,-60,20,0";
constexpr const char* SPECK = "-5,-5,5,5";

std::string animation(const std::string& id, int frames, bool loop, const std::string& collision)
{
    // Six frames give repeatframe '0,5' and endframe 0.3, one frame's time after the last one
    // starts at 0.25.
    std::string xml = "<anisprite id='" + id + "' isloop='" + (loop ? "true" : "false") + "' collision_rect='" +
                      collision + "' repeatframe='0," + std::to_string(frames - 1) + "' endframe='" +
                      std::to_string(frames * SECONDS_A_FRAME) + "'>";
    for (int frame = 0; frame < frames; ++frame)
        xml += "<anidata sprite='dot' frame='" + std::to_string(frame * SECONDS_A_FRAME) + "'/>";
    return xml + "</anisprite>";
}

std::string stateList(const std::string& id, const std::vector<std::string>& states)
{
    std::string xml = "<spritelist id='" + id + "'>";
    // Only wait and run loop; the other states, such as "end" of "ice", get "pose", which comes to
    // an end.
    for (const std::string& state : states)
        xml += "<listdata id='" + state + "' sprite='" + (state == "wait" || state == "run" ? "loop" : "pose") + "'/>";
    return xml + "</spritelist>";
}

} // namespace

void addBattleSprites(HeadlessEngine& engine)
{
    engine.addPicture("dot.png", 10, 10);
    for (const char* digits : {"ui_old/num_5.png", "ui_old/num_6.png", "ui/num_1.png"})
        engine.addPicture(digits, 200, 20);
    engine.addPicture("ui_old/ui_45.png", 10, 10);
    engine.addPicture("effect/41/effect_0.png", 100, 100);

    std::string xml;
    for (const char* id : {"dot", "top", "cradle", "move", "move_water", "move_sky", "head", "deco", "uigame/bhpbar_0",
                           "uigame/bhpbar_1"})
        xml += std::string("<sprite texturename='dot.png' cx='-1' cy='-1' id='") + id + "'/>";
    for (const char* id : {"loop", "middle", "body", "npc_36", "npc_2000", "npc_2001", "npc_2002"})
        xml += animation(id, POSE_FRAMES, true, BODY);
    xml += animation("pose", POSE_FRAMES, false, BODY);
    // Numbers 0 to 99 take in effect_99, HeadlessBattle's stun effect, and ammo_2, the archer's
    // shot.
    for (int number = 0; number < 100; ++number) {
        for (const char* kind : {"effect_", "ammo_"})
            xml += animation(kind + std::to_string(number), EFFECT_FRAMES, false, SPECK);
    }
    xml += stateList("unit", {"wait", "run", "attack", "hit", "death", "appear", "disappear", "land", "jump_up",
                              "attack_wait", "hide_attack"});
    xml += stateList("hut", {"wait", "building_0", "building_1", "building_2"});
    xml += stateList("cweapon", {"wait", "attack"}) + stateList("hweapon", {"wait", "attack"});
    xml += stateList("ice", {"wait", "end"});
    engine.addResources(xml);

    // Five tiles of 192 by ten of 64 make 960 by 640, as wide as the one zone of HeadlessBattle's
    // stage. The key is the full path, as it goes straight into the assets.
    engine.host.assets["res/background/back_plain.tmx"] =
        "<map width='5' height='10' tilewidth='192' tileheight='64'/>";
}

} // namespace test
