/*
 * Holds three targets that take XML: sprite resources, tile maps and cut-scenes. Each one puts the
 * input among the host's assets under a "res/" path, loads it through the game's own loader, and
 * then runs the scene so that the loaded objects get used. The resource target builds a new engine
 * for each input, while the map and cut-scene targets keep one battle world and clear its
 * leftovers before they load.
 */
#include "engine/file/qnTinyXmlSystem.h"
#include "engine/resource/qnResourceManager.h"
#include "engine/sprite/qnSpriteManager.h"
#include "game/battle/map/qnMapData.h"
#include "game/battle/map/qnTmxMapCreator.h"
#include "game/scenes/story/qnCinemaSceneManager.h"
#include "game/ui/windows/qnLayerTalkWindow.h"
#include "tests/fuzz/Target.h"
#include "tests/support/battle/HeadlessBattle.h"

namespace fuzz {
namespace {

class ResourceTarget : public Target {
public:
    // The records build on one another, so damage to one reaches the others: "d" animates "c", the
    // list "e" holds "c" and "d", and the frame "f" holds "e" and "a".
    std::vector<std::string> seeds() override
    {
        return {R"(<?xml version="1.0" encoding="UTF-8"?><resource group="all" for_tile="false">
            <sound id="s" name="s" type="mp3"/>
            <sprite id="a" texturename="t" sx="1" sy="2" sw="8" sh="-1" cx="-1" cy="-2" flip_lr="true" scale="1,2"/>
            <sprite id="b" texturename="t" blend="add" rotate="90" collision_rect="0,0,4,4" rect_1="1,1,2,2"/>
            <anisprite id="c" isloop="true" framesize="3" fps="20" framesequence="1/2/1" repeatframe="1,2">
              <anidata sprite="a" pos="1,2" alpha="0.5"/><anidata sprite="b"/><anidata sprite="a" linerPos="9,9"/>
            </anisprite>
            <anisprite id="d" startframe="0" endframe="0.1">
              <anidata sprite="c" frame="0" center="true"/><anidata sprite="b" frame="0.05" scale="2,2"/>
            </anisprite>
            <spritelist id="e" default="wait"><listdata id="wait" sprite="c"/><listdata id="run" sprite="d"/></spritelist>
            <spriteframe id="f" mainframe="e"><sprite id="e" pos="3,4"/><sprite id="a" alpha="1" scale="1,1"/></spriteframe>
            </resource>)"};
    }

    bool feed(const std::string& input) override
    {
        test::HeadlessEngine engine;
        engine.host.assets["res/input.xml"] = input;
        qnResourceManager::getInstance()->loadResourceFile("input.xml", true);

        qnTinyXmlSystem xml;
        // The input is parsed a second time to learn the ids, which the loader is not asked for.
        // Text that does not parse, or that has no "resource" element, gives a null root, and the
        // loop is then skipped.
        const TiXmlElement* root = xml.loadFromData("", input) ? xml.getFirstChildElement("resource") : nullptr;
        // Each child of the root is tried as a sprite, even a sound, so ids of the wrong kind are
        // asked for too.
        for (auto* record = root ? root->FirstChildElement() : nullptr; record; record = record->NextSiblingElement())
            engine.scene().addChild(qnSpriteManager::makeResourceSprite(xml.getStringAttributeValue(record, "id")));

        // The list is copied before the step, so nodes added during it are not visited. The cast
        // below relies on the scene's children being the sprites made above.
        const auto sprites = engine.scene().getChildren();
        engine.step(10);
        for (rt::Node* sprite : sprites)
            use(static_cast<qnSprite&>(*sprite));
        engine.step(10);
        return !sprites.empty();
    }

private:
    // "run" is a state that the seed's list "e" has; the other sprites are asked for it as well.
    static void use(qnSprite& sprite)
    {
        sprite.setSpriteState("run");
        sprite.setFlipX(true);
        sprite.setAlpha(0.5f);
        sprite.setReverseAnimation(true);
        sprite.setLoopCnt(2);
        sprite.getCollisionRect({1, 1}, 2);
        sprite.getSpriteRect({1, 1});
        sprite.getFrameId();
        sprite.isEndAnimation();
    }
};

/// The input is also the external tileset "self", so that it can name itself.
class MapTarget : public Target, test::HeadlessBattle {
public:
    // The picture that the handmade seed names, at 64 by 64 just enough for four tiles of 32 by
    // 32.
    MapTarget() { addPicture("tiles.png", 64, 64); }

    std::vector<std::string> seeds() override
    {
        std::vector<std::string> inputs = readBakedFiles("background", ".tmx");
        // Tiles 1 and 2 come from the first tileset, and 0 is an empty cell. Tile 9 belongs to the
        // tileset that stands after the closing map tag, which is reached only when the file is
        // loaded again as the tileset "self". The "cloud" layer gives two cells where a 2 by 2 map
        // has four.
        inputs.push_back(R"(<map width="2" height="2" tilewidth="32" tileheight="32">
            <tileset firstgid="1" tilewidth="32" tileheight="32"><image source="tiles.png" width="64" height="64"/></tileset>
            <tileset source="self"/>
            <layer name="wave"><data encoding="csv">1,2,9,0</data></layer>
            <layer name="cloud" visible="1"><data encoding="csv">9,9</data></layer>
            <objectgroup name="things"><object gid="2" x="3" y="4"/></objectgroup></map>
            <tileset firstgid="9" tilewidth="8" tileheight="8"><image source="../effect/45/a.png" width="8" height="8"/></tileset>)");
        return inputs;
    }

    bool feed(const std::string& input) override
    {
        // What the last input left in the battle goes first, before the new map is built into the
        // same scene.
        endBattle();
        errors.clear();
        missingAssets.clear();
        host.assets["res/self"] = input;
        qnMapData data("");
        const bool loaded = data.loadMapDataFromFile("self");
        // Runs even when loading failed, so the creator must also cope with data that is empty or
        // half filled.
        qnTmxMapCreator(data).createTmxMap(&scene(), &scene(), &scene());
        step(2);
        return loaded;
    }
};

class CutSceneTarget : public Target, test::HeadlessBattle {
public:
    CutSceneTarget()
    {
        addPicture("ui/ui_2.png", 8, 8);
        addResources("<sprite id='ui/ui_1' sw='600' sh='160'/>");
    }

    std::vector<std::string> seeds() override
    {
        std::vector<std::string> inputs = readBakedFiles("scene", ".xml");
        // Has a move, a fade, a delay and a map movement, and names the same unit in both scenes.
        inputs.push_back(R"(<cinema><scene><event type="tower_boom"/><object id="unit">
            <action state="run" see="l"/><move pos="0,0,9,9" time="1"/><fade alpha="0.5" time="1"/><delay time="1"/>
            </object></scene><scene><object id="unit"/><movemap from="0,0" to="9,9" time="1"/></scene></cinema>)");
        return inputs;
    }

    bool feed(const std::string& input) override
    {
        // No step lasts longer than this, and none is written in fewer than four bytes.
        constexpr float LONG_FRAME_SECONDS = 61;
        // A turn is this many ordinary frames, which show a step under way, and then one long
        // frame, which finishes it.
        constexpr int SHORT_FRAMES = 3;

        startBattle();
        for (auto* lines : {&errors, &missingAssets, &screens.calls, &screenCalls, &host.analyticsCalls})
            lines->clear();
        host.assets["res/input.xml"] = input;
        // Set anew for each input, after startBattle, so that it points to the map of the battle
        // now running.
        g_windowForcinemaMoveMap = &map();
        qnCinemaSceneManager cinema(scene());
        cinema.initScene("input.xml");
        cinema.startScene();
        // Asked before the first update, since the loop below leaves every cut-scene ended.
        const bool hasScenes = !cinema.isEnd();
        for (std::size_t turn = 0; !cinema.isEnd(); ++turn) {
            // The limit is generous: 400 bytes hold at most 100 steps, yet 401 turns are allowed.
            // Passing it means that the scene is stuck, and the exception turns a hang into a
            // failure.
            if (turn > input.size())
                throw std::runtime_error("the cut-scene never ends");
            for (int frame = 0; frame < SHORT_FRAMES; ++frame)
                cinema.update(FRAME_SECONDS);
            readTalks();
            cinema.update(LONG_FRAME_SECONDS);
        }
        cinema.endCinema();
        step();
        return hasScenes;
    }

private:
    void readTalks()
    {
        // Goes over a copy, as showing a message could change the scene's children during the
        // loop.
        for (rt::Node* child : std::vector(scene().getChildren())) {
            if (auto* talk = dynamic_cast<qnLayerTalkWindow*>(child))
                talk->showReservedMessage();
        }
    }
};

} // namespace

std::unique_ptr<Target> makeResourceTarget()
{
    return std::make_unique<ResourceTarget>();
}

std::unique_ptr<Target> makeMapTarget()
{
    return std::make_unique<MapTarget>();
}

std::unique_ptr<Target> makeCutSceneTarget()
{
    return std::make_unique<CutSceneTarget>();
}

} // namespace fuzz
