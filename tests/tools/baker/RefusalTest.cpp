/*
 * Runs the baker on sources that are wrong in one place each and checks that it fails and names
 * the file, the line and the reason. The mistakes stand in two tables, split by what the lenient
 * option does: it lets broken references pass, while malformed sources fail with it as well. Both
 * tables go through expectRefused, which writes the mistake into a workshop and bakes it strictly;
 * the tests then bake the same workshop again with the option.
 */
#include "tests/tools/baker/Workshop.h"

namespace {

using testing::HasSubstr;

/// A source whose second line is wrong, and the units that it may need beside the imp.
struct Mistake {
    // Relative to the workshop's sources, and expected in the same form in the printed error.
    const char* file;
    const char* text;
    // What follows "error: " in the output; the check looks for a part, so a longer message also
    // matches.
    const char* complaint;
    const char* units = "";
};

constexpr const char* ART = "art/ui/bad.svg";
constexpr const char* OBJECTS = "tables/object/bad.csv";
constexpr const char* STAGES = "tables/stage.csv";

// In an object table, a cell such as sprite_id=imp after the listed columns sets a column that the
// header lacks; it gives the ogre the imp's pictures, so its death state is looked up among the
// imp's. Attack frames count from 0, and of "3;4" the 4 is refused. The stage row with toad:2
// stands here twice: alone, the toad is unknown; with units that define it, it exists but lacks
// the object type spawn.
constexpr Mistake BROKEN_REFERENCES[] = {
    {OBJECTS, "id,hit_effect\nimp,spark", "unknown sprite 'spark'"},
    {OBJECTS, "id,dead_state\nogre,death,sprite_id=imp", "'imp' has no state 'death'"},
    {OBJECTS, "id,dead_sound\nimp,sound/groan", "unknown sound 'sound/groan'"},
    {OBJECTS, "id,transform_to\nimp,toad", "unknown object 'toad'"},
    {OBJECTS, "id,skill_1,skill_1_param1\nimp,spawn,toad", "unknown object 'toad'"},
    {OBJECTS, "id,attack_frame\nimp,3;4", "attack frame 4 is past the end"},
    {OBJECTS, "id,attack_frame\nogre,auto,sprite_id=imp,attack_id=wait", "'imp.wait' has no strike frame"},
    {STAGES, "id,spawns\n1,imp:1;toad:2", "unknown object 'toad'"},
    {STAGES, "id,spawns\n1,imp:1;toad:2", "'toad' lacks the object type spawn", "id,object_type\ntoad,npc"},
    {STAGES, "id,wave\n1,imp;1;5;3;toad;2;5;3", "unknown object 'toad'"},
    {STAGES, "id,background\n1,moor", "unknown map 'moor'"},
    {STAGES, "id,bgm\n1,sound/jig", "unknown music 'sound/jig'"},
    {STAGES, "id,use_weapon\n1,sling", "unknown weapon 'sling'"},
    {"tables/region.csv", "id,stage_id\n1,7", "unknown stage '7'"},
    {"tables/weapon.csv", "id,equip_type,param1\nnet,prisoner,toad", "unknown object 'toad'"},
    {"tables/constant.csv", "id,value\nstun_effect,spark", "unknown sprite 'spark'"},
    {"tables/fcookie.csv", "id,string_id\n1,bye", "unknown string 'bye'"},
    {"scenes/a.xml", "<cinema><scene>\n<talk id='imp' msg='bye'/></scene></cinema>", "unknown string 'bye'"},
    {"scenes/a.xml", "<cinema><scene><object id='imp'>\n<action state='run'/></object></scene></cinema>",
     "'imp' has no state 'run'"},
    {ART, "<svg><states id='a'>\n<alias id='on' to='lamp'/></states></svg>", "unknown sprite 'lamp'"},
    {ART, "<svg>\n<alias id='a' to='lamp'/></svg>", "unknown sprite 'lamp'"},
    {ART,
     "<svg><map id='m' size='64 64' tile='32 32'><layer name='Back'/><marks name='cloud'>\n<mark effect='effect_9' "
     "cell='0 0'/></marks></map></svg>",
     "unknown sprite 'effect_9'"},
};

// Frames and cells count from 0: an animation of 2 frames has no frame 2, and a map of 64 pixels
// with tiles of 32 has columns 0 and 1, so cell "2 0" lies outside. The mark repeated for i 0 and
// 1 lands on cell "1 1" twice. In the parts prices, if(n%10==0,1,0) asks for a lifestone at n = 10
// alone, so levels 1 to 9 keep to two resources and the complaint names top_1_10.
constexpr Mistake MALFORMED_SOURCES[] = {
    {ART, "<svg>\n<sprite id=a'></svg>", "malformed XML"},
    {ART, "<svg>\n<sprite id='imp' size='4 4'/></svg>", "'imp' is already made at art/npc/imp.svg:1"},
    {ART, "<svg><sprite id='a'>\n<use href='#lamp'/></sprite></svg>", "unknown symbol or drawing 'lamp'"},
    {ART, "<svg><sprite id='a'>\n<circle r='4' fill='@mauve'/></sprite></svg>", "unknown colour 'mauve'"},
    {ART, "<svg><sprite id='a'>\n<circle r='{size}'/></sprite></svg>", "unknown variable 'size'"},
    {ART, "<svg>\n<sprite id='a'><use href='#a'/></sprite></svg>", "a drawing uses itself"},
    {ART, "<svg>\n<states id='a'><alias id='on' to='a'/></states></svg>", "'a.on' holds itself"},
    {ART, "<svg>\n<puppet id='a' plan='biped' style='dance'/></svg>", "no pose has the style 'dance'"},
    {ART, "<svg>\n<animation id='a' frames='2' strike='2'/></svg>", "frame 2 is past the end"},
    {ART, "<svg>\n<animation id='a' frames='999999999'/></svg>", "an animation has 1 to 1000 frames"},
    {ART, "<svg>\n<sprite id='' size='4 4'/></svg>", "the id is empty"},
    {ART, "<svg>\n<sprite id='../a' size='4 4' file='1'/></svg>", "the file '../a.png' would lie outside"},
    {ART, "<svg>\n<map id='m' size='64 64' tile='32 32'><layer name='Back'/><marks name='Back'/></map></svg>",
     "marks go in a layer named sun, moon, star or cloud"},
    {ART,
     "<svg>\n<map id='m' size='64 64' tile='32 32'><layer name='Back'/><marks name='star'><mark effect='spark' cell='0 "
     "0'/></marks></map></svg>",
     "a mark plays an effect"},
    {ART,
     "<svg>\n<map id='m' size='64 64' tile='32 32'><layer name='Back'/><marks name='star'><mark effect='effect_0' "
     "cell='2 0'/></marks></map></svg>",
     "a mark's cell is a column and a row inside"},
    {ART,
     "<svg>\n<map id='m' size='64 64' tile='32 32'><layer name='Back'/><marks name='star'><mark for='i:0..1' "
     "effect='effect_0' cell='1 1'/></marks></map></svg>",
     "two marks on one cell"},
    {OBJECTS, "id\nimp_1..2000000000", "a range holds at most"},
    {OBJECTS, "id\nimp,helth=3", "the object table has no column 'helth'"},
    {OBJECTS, "id,health\nimp,lots", "'lots' is not a number"},
    {OBJECTS, "id,health,damage\nimp,{damage},{health}", "'damage' depends on itself"},
    {"tables/object/more.csv", "id,attack_id\nimp,wait", "attack_id of 'imp' is already given"},
    {"tables/upgrade_magic.csv", "id,value\ndrain_2,5",
     "'drain_2' is of no known kind, or a level below it is missing"},
    {"strings/more.csv", "id,en,ko\ngold,%d gold,금화 %s", "the placeholders of 'gold' differ"},
    {"strings/more.csv", "id,en,ko\ngold,Gold,", "a text is id,en,ko"},
    {"strings/more.csv", "id,en,ko\nhello,Hi,안녕", "'hello' is already given"},
    {"sounds/a.sounds", "sound a\n  synth 0.1 kazoo", "sox failed"},
    // A price panel shows two resources: a third would be taken unseen.
    {"tables/upgrade_main_weapon_skill.csv", "id,gold,stone,lifestone\nflame_1,100,1,1",
     "a price shows at most two resources, but 'flame_1' asks for gold, lifestone, stone"},
    {"tables/upgrade_parts_price.csv", "id,gold,stone,lifestone\n(top|body)_1_1..10,5,{n/5},{if(n%10==0,1,0)}",
     "a price shows at most two resources, but 'top_1_10' asks for gold, lifestone, stone"},
    {"tables/weapon.csv", "id,buy_gold,buy_prisoner,buy_lifestone\nnet,10,2,1",
     "a price shows at most two resources, but 'net' asks for buy_gold, buy_prisoner, buy_lifestone"},
};

// Leaves the mistake in the workshop, so that the caller can bake the same sources again with
// other options.
void expectRefused(const test::Workshop& workshop, const Mistake& mistake)
{
    // The units are a file of their own, since the mistake may be in another table, such as that
    // of the stages.
    if (*mistake.units != '\0')
        workshop.write("tables/object/more.csv", mistake.units);
    workshop.write(mistake.file, mistake.text);
    const test::Workshop::Outcome outcome = workshop.bake();
    EXPECT_FALSE(outcome.succeeded) << mistake.text;
    // For the unknown map this looks for "tables/stage.csv:2: error: unknown map 'moor'".
    EXPECT_THAT(outcome.printed, HasSubstr(baker::concat(mistake.file, ":2: error: ", mistake.complaint)));
}

TEST(Refusal, BrokenReferencesFailWithFileAndLineUnlessLenient)
{
    for (const Mistake& mistake : BROKEN_REFERENCES) {
        // A new workshop for each mistake, so that an earlier one cannot cause the failure.
        const test::Workshop workshop;
        expectRefused(workshop, mistake);
        // Passing here also shows that the broken reference is the one thing wrong with the
        // source.
        EXPECT_TRUE(workshop.bake("--lenient").succeeded) << mistake.text;
    }
}

TEST(Refusal, MalformedSourcesFailWithFileAndLineEvenWhenLenient)
{
    for (const Mistake& mistake : MALFORMED_SOURCES) {
        const test::Workshop workshop;
        expectRefused(workshop, mistake);
        EXPECT_FALSE(workshop.bake("--lenient").succeeded) << mistake.text;
    }
}

TEST(Refusal, ABarOfTheWrongLengthFails)
{
    const test::Workshop workshop;
    workshop.write("music/jig.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|\nCDE|CDEF|\n");
    EXPECT_THAT(workshop.bake().printed, HasSubstr("music/jig.abc:6: error"));
}

} // namespace
