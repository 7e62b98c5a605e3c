/*
 * Gives a test a scratch folder with very little content and runs the real baker there as a
 * separate process. A test adds or replaces sources with write and draw, then calls bakes for a
 * plain run, or bake when it needs options or the printed text. Only then can packed and record
 * look into the result, since they read the files of the pack.
 */
#pragma once

#include "tools/baker/art/Image.h"
#include "tools/baker/support/Element.h"
#include "tools/baker/support/Files.h"

#include <gmock/gmock.h>

namespace test {

/// A small content folder of its own, and the baker to run on it. It starts with the unit "imp", whose puppet has the
/// states "wait" and "attack" (four frames), and the text "hello".
class Workshop {
public:
    struct Outcome {
        bool succeeded;
        std::string printed;
    };

    Workshop()
    {
        write("style/test.palette", "ink #000\nred #f00 #800 #f88\n");
        // The block reaches from y = -10 to 0, so it stands on its origin. The second attack is
        // for the style "lift"; imp names no style and keeps the four frames.
        write("lib/plans.svg", R"(<svg><plan id="biped">
            <pose id="wait" frames="2" loop="1"/>
            <pose id="attack" frames="4" strike="2">arm.x: 0 30</pose>
            <pose id="attack" style="lift" frames="3" strike="1">arm.y: 0 -20</pose></plan>
            <symbol id="block" let="side:10"><rect y="-{side}" width="{side}" height="{side}" fill="@red"/></symbol></svg>)");
        write("art/npc/imp.svg", R"(<svg><puppet id="imp" plan="biped" hit="-5 -20 15 0">
            <use href="#block"/><use limb="arm" href="#block" y="-10"/></puppet></svg>)");
        write("tables/object/imp.csv", "id,sprite_id,object_type,attack_id\nimp,imp,npc;spawn,attack\n");
        write("strings/hello.csv", "id,en,ko\nhello,Hello,안녕\n");
    }

    void write(const std::string& source, std::string_view text) const
    {
        baker::writeFile(folder.file("content/" + source), text);
    }

    /// Writes the items into an art file.
    void draw(const std::string& items) const { write("art/ui/test.svg", "<svg>" + items + "</svg>"); }

    Outcome bake(const std::string& options = "") const
    {
        baker::Words command = baker::splitWords("--pack assets/res " + options);
        // Unsetting the variable for the child keeps a setting in the tester's own shell from
        // changing the outcome.
        command.insert(command.begin(), {"env", "-u", "STONEWHEEL_LENIENT_BAKE", BAKER_PROGRAM});
        try {
            // A failed run arrives as a Fault and becomes an ordinary Outcome, so a test can check
            // the message of an expected failure.
            return {true, folder.run(command)};
        } catch (const baker::Fault& fault) {
            return {false, fault.what()};
        }
    }

    testing::AssertionResult bakes() const
    {
        const Outcome outcome = bake();
        // The text is attached to the assertion, so a failed ASSERT_TRUE also tells why the bake
        // failed.
        return testing::AssertionResult(outcome.succeeded) << outcome.printed;
    }

    std::string packed(const std::string& name) const { return folder.file("assets/res/" + name); }

    baker::Element record(const std::string& group, const std::string& id) const
    {
        for (const baker::Element& record : baker::parseXml(baker::readFile(packed(group + ".xml")), group).children) {
            if (record.get("id") == id)
                return record;
        }
        throw baker::Fault("no record " + id);
    }

    baker::ScratchFolder folder;
};

} // namespace test
