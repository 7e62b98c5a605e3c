/*
 * Brings about three real start failures and checks the message box made from each, in Korean, in
 * English and for a locale with no language. Each failure is caught as an exception and turned
 * into a box twice: in the player's language, and in a plain form that also carries the English.
 */
#include "platform/desktop/window/StartFailureBox.h"

#include "platform/desktop/TempFolder.h"
#include "platform/desktop/WholeFile.h"
#include "platform/desktop/host/Folders.h"

#include <gmock/gmock.h>

using namespace testing;
namespace fs = std::filesystem;

namespace {

/// What a failed start throws.
desktop::StartFailure failureOf(const std::function<void()>& start)
{
    // Returns a copy, which outlives the handler. Other exceptions pass through, and a start that
    // succeeds is itself an error.
    try {
        start();
    } catch (const desktop::StartFailure& failure) {
        return failure;
    }
    throw std::logic_error("the start did not fail");
}

TEST(StartFailureBox, SpeaksThePlayersLanguageAndNamesTheFolder)
{
    const desktop::TempFolder folder;
    const fs::path taken = folder.path() / "taken";
    // Holds the folder to the end of the test, so that a second DataFolder on it fails.
    const desktop::DataFolder otherCopy(taken);
    ASSERT_TRUE(desktop::replaceWholeFile(folder.path() / "file", ""));
    // A regular file stands in the place of the parent folder, so this one cannot be made.
    const fs::path underAFile = folder.path() / "file/save";
    const fs::path noAssets = folder.path() / "empty";
    fs::create_directory(noAssets);

    const std::pair<fs::path, std::function<void()>> starts[] = {
        {underAFile, [&] { desktop::DataFolder{underAFile}; }},
        {taken, [&] { desktop::DataFolder{taken}; }},
        {noAssets, [&] { desktop::AssetFolder{noAssets}; }},
    };
    struct Language {
        desktop::Locale locale;
        const char* title;
        const char* button;
    };
    const Language languages[] = {{{"ko", "KR"}, "스톤휠을 시작할 수 없습니다", "확인"},
                                  {{"en", "US"}, "Stonewheel cannot start", "OK"},
                                  {{}, "Stonewheel cannot start", "OK"}};
    for (const auto& [named, start] : starts) {
        const desktop::StartFailure failure = failureOf(start);
        for (const auto& [locale, title, button] : languages) {
            SCOPED_TRACE(named.string() + " in \"" + locale.language + "\"");
            const qnMessageBoxRequest box = desktop::startFailureBox(failure, locale);
            EXPECT_EQ(box.title, title);
            EXPECT_EQ(box.button1, button);
            EXPECT_EQ(box.button2, "");
            EXPECT_THAT(box.message, HasSubstr(named.string()));
            EXPECT_EQ(box.message == failure.what(), !locale.isKorean());
            if (locale.isKorean()) {
                EXPECT_THAT(box.message, HasSubstr("폴더"));
            }
            // The window system's own box may draw no Hangul, and then the English must still read.
            const qnMessageBoxRequest plain = desktop::plainStartFailureBox(failure, locale);
            // In English both hold even if the plain message adds nothing, as the box's message is
            // then the failure's own text.
            EXPECT_THAT(plain.message, StartsWith(box.message));
            EXPECT_THAT(plain.message, EndsWith(failure.what()));
        }
    }
}

} // namespace
