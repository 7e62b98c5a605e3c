/*
 * Checks how table files are deciphered, split into rows and reported when damaged. readRows runs
 * the reader over the table named test and joins two columns, so a whole table compares as a short
 * list of strings. setTableFile is given the full text with its markers, while setTable is given
 * just the header and rows. Tests that count errors clear the list first, so that they see what
 * one pass reports.
 */
#include "game/data/reader/TableCipher.h"
#include "game/data/reader/qnTableFile.h"
#include "tests/game/data/DataTest.h"

namespace {

class TableFile : public DataTest {
protected:
    /// The cells of columns a and b of every row, as "a|b".
    static std::vector<std::string> readRows(std::size_t lineLimit = qnTableFile::LINE_LIMIT)
    {
        std::vector<std::string> rows;
        qnTableFile file("test", lineLimit);
        while (const auto row = file.nextRow())
            rows.push_back((*row)["a"].text() + "|" + (*row)["b"].text());
        return rows;
    }
};

// Each byte is combined with the repeating key by exclusive or, but a result of zero leaves the
// byte as it was: 'a' with 'a' stays 'a', while the newline 0x0A with 'a' 0x61 gives 0x6B. The key
// runs on across the newline, and a second pass restores the text.
TEST(TableCipher, RunsOverTheWholeTextAndNeverMakesAZero)
{
    std::string text = "ab\nAB";
    EXPECT_EQ(decryptLine("ab", text), 5U);
    EXPECT_EQ(text, "ab\x6b\x23\x23");
    decryptLine("ab", text);
    EXPECT_EQ(text, "ab\nAB");

    // A key longer than the text changes nothing.
    decryptLine("longer", text);
    EXPECT_EQ(text, "ab\nAB");
}

TEST_F(TableFile, ReadsTheRowsBetweenTheMarkers)
{
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> rows;
    };
    // The markers match as prefixes. Of two columns with the same name the first counts, and a
    // missing column reads the row's first cell, so the row x,1,2,3 gives "1|x".
    const Case cases[] = {
        {"notes and trailers", "id,a,b\nx,0,0\nBEGIN,,\nx,1,2\nEND,,\nx,3,4\n", {"1|2"}},
        {"longer marker words", "id,a,b\nBEGINNING\nx,1,2\nENDLESS\nx,3,4\n", {"1|2"}},
        {"comments and empty lines", "id,a,b\nBEGIN\n#x,0,0\n\nx,1,2\nEND\n", {"1|2"}},
        {"blanks and carriage returns", "id, a ,b\r\nBEGIN\r\n x , 1 , 2 \r\nEND\r\n", {"1|2"}},
        {"short rows", "id,a,b\nBEGIN\nx,1\ny\nEND\n", {"1|", "|"}},
        {"a repeated and a missing column", "id,a,c,a\nBEGIN\nx,1,2,3\nEND\n", {"1|x"}},
        {"no END", "id,a,b\nBEGIN\nx,1,2", {"1|2"}},
        {"no BEGIN", "id,a,b\nx,1,2\ny,3,4\nEND\n", {}},
        {"no header", "BEGIN,,\nEND,,\nx,1,2\n", {}},
    };
    for (const Case& each : cases) {
        setTableFile("test", each.text);
        EXPECT_EQ(readRows(), each.rows) << each.what;
    }
}

TEST_F(TableFile, CutsALongLineAndGoesOnWithTheNext)
{
    setTable("test", "a,b\n1," + std::string(20000, '2') + "\n3,4");
    // The limit counts the whole line: "1," takes 2 characters, so a limit of 6 leaves four 2s.
    // The rest of the line is dropped and does not become a row.
    EXPECT_THAT(readRows(), ElementsAre("1|" + std::string(qnTableFile::LINE_LIMIT - 2, '2'), "3|4"));
    EXPECT_THAT(readRows(6), ElementsAre("1|2222", "3|4"));
}

TEST_F(TableFile, ADamagedFileIsNamedOnceAsAnError)
{
    struct Case {
        const char* what;
        std::optional<std::string> text;
        const char* fault;
    };
    std::string noise(3000, '\0');
    // The fixed start value gives the same bytes on each run.
    std::ranges::generate(noise, [random = 7u]() mutable { return static_cast<char>((random *= 69069u) >> 24); });
    const Case cases[] = {
        {"missing", std::nullopt, "is missing"},
        {"empty", "", "is empty"},
        {"noise", noise, "cannot be deciphered"},
        {"only notes", "id,a,b\nBEGIN\n#x,1,2\n\r\nEND\n", "has no rows"},
        {"cut", "id,a,b\nBEGIN\nx,1,2\nx,3", "is cut short"},
    };
    for (const Case& each : cases) {
        host.assets.clear();
        if (each.text)
            setTableFile("test", *each.text);
        errors.clear();
        readRows();
        EXPECT_EQ(countErrors(std::string("The table \"game_data/rq7 - test.csvz\" ") + each.fault), 1) << each.what;
        // The count above checks the fault, and this one checks that no second fault is reported
        // for the same table.
        EXPECT_EQ(countErrors("The table"), 1) << each.what;
    }

    setTable("test", "a,b\n1,2");
    errors.clear();
    readRows();
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(TableFile, LoneCarriageReturnsStayInTheirCellsAndNameTheTableOnce)
{
    // A carriage return just before a newline or at the end of the text belongs to the line ending
    // and is dropped. Three rows keep one inside, yet a single error is logged.
    setTable("test", "a,b\n1\r,2\n3,4\r5\r\n\r6,7\r");
    errors.clear();
    EXPECT_THAT(readRows(), ElementsAre("1\r|2", "3|4\r5", "\r6|7"));
    EXPECT_EQ(countErrors("The table \"game_data/rq7 - test.csvz\" holds a carriage return inside a line"), 1);
    EXPECT_EQ(errors.size(), 1U);

    setTable("test", "a,b\r\n1,2\r\n");
    errors.clear();
    readRows();
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(TableFile, MissingFilesAreEmptyTablesAndTheGameStillStarts)
{
    host.assets.clear();
    EXPECT_THAT(readRows(), IsEmpty());
    // Reading the test table has logged an error of its own, which would spoil the counts below.
    errors.clear();
    missingAssets.clear();
    startGame();
    EXPECT_EQ(progress().castleHealth, 0);
    EXPECT_EQ(countErrors("The table \"game_data/rq7 - stage.csvz\" is missing"), 1);
    EXPECT_EQ(countErrors("\" is missing"), std::ssize(errors));
    EXPECT_EQ(std::set(errors.begin(), errors.end()).size(), errors.size()) << "each table is named once";
    EXPECT_THAT(missingAssets, testing::Contains("table game_data/rq7 - stage.csvz"));
    EXPECT_EQ(std::ranges::count_if(missingAssets, [](const std::string& each) { return each.starts_with("table "); }),
              std::ssize(errors))
        << "a missing table is a missing asset";
}

} // namespace
