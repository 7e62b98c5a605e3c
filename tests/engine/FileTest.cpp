/*
 * Checks file access and the XML reader, using real files in the host's folder and packaged assets
 * listed in host.assets. The file tests write through qnFile and compare with getFileData, which
 * returns a whole file or nullopt. The reader tests parse short texts and look at what the typed
 * getters make of odd values.
 */
#include "engine/file/qnFile.h"
#include "engine/file/qnTinyXmlSystem.h"
#include "tests/engine/EngineTest.h"

#include <sys/stat.h>

namespace {

using Files = EngineTest;
using XmlReader = EngineTest;
using Xml = qnTinyXmlSystem;

Texts readLines(const char* text, std::size_t bufferSize)
{
    Texts lines;
    std::vector<char> buffer(bufferSize);
    // readLine returns where the next line begins, or null when none is left, so text both drives
    // the loop and ends it.
    while ((text = qnFile::readLine(text, buffer)))
        lines.emplace_back(buffer.data());
    return lines;
}

TEST_F(Files, WritesNativeBytesAndReadsThemBack)
{
    qnFile file;
    EXPECT_FALSE(file.rOpenF("save"));
    ASSERT_TRUE(file.wOpenF("save"));
    file.writeInt(-2);
    file.writeBool(true);
    file.write("abc", 3);
    EXPECT_TRUE(file.close());
    // The literal is split because the hex escape would otherwise swallow abc, which are hex
    // digits too. The int -2 is stored lowest byte first.
    EXPECT_EQ(qnFile::getFileData(host.getRealPath("save")), "\xFE\xFF\xFF\xFF\x01"
                                                             "abc");

    ASSERT_TRUE(file.rOpenF("save"));
    EXPECT_EQ(file.readInt(), -2);
    EXPECT_TRUE(file.readBool());
    EXPECT_EQ(file.readInt(), 0) << "three bytes are no int";
    EXPECT_FALSE(file.readBool());

    EXPECT_TRUE(qnFile::isExistFile("save"));
    EXPECT_TRUE(qnFile::deleteFile("save"));
    EXPECT_FALSE(qnFile::isExistFile("save"));
}

TEST_F(Files, CloseReportsAWriteThatFailsWhenFlushed)
{
    // /dev/full has no room: the write only fills a buffer and succeeds, and the error shows when
    // close flushes it.
    std::filesystem::create_symlink("/dev/full", host.getRealPath("save"));
    qnFile file;
    ASSERT_TRUE(file.wOpenF("save"));
    EXPECT_TRUE(file.writeInt(1));
    EXPECT_FALSE(file.close());
}

TEST_F(Files, ReadsOnlyRegularFilesThatAreNoLongerThanAsked)
{
    const std::string path = host.getRealPath("file");
    qnFile file;
    ASSERT_TRUE(file.wOpenF("file"));
    file.write("abcd", 4);
    file.close();
    EXPECT_EQ(qnFile::getFileData(path, 4), "abcd");
    // A file over the limit gives nothing, rather than its first three bytes.
    EXPECT_EQ(qnFile::getFileData(path, 3), std::nullopt);

    const std::string pipe = host.getRealPath("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    // Opening a pipe without a writer could block, /dev/zero never ends, and the last path is the
    // folder itself.
    for (const std::string& odd : {pipe, std::string("/dev/zero"), host.getRealPath("")})
        EXPECT_EQ(qnFile::getFileData(odd), std::nullopt) << odd;
}

TEST_F(Files, AFileMadeAfreshReplacesALinkInsteadOfWritingThroughIt)
{
    qnFile file;
    ASSERT_TRUE(file.wOpenF("target"));
    file.close();
    std::filesystem::create_symlink(host.getRealPath("target"), host.getRealPath("draft"));
    ASSERT_TRUE(file.createAfresh("draft"));
    file.writeInt(1);
    EXPECT_TRUE(file.close());
    // The target is still empty, so the int went into a new file and not through the link.
    EXPECT_EQ(qnFile::getFileData(host.getRealPath("target")), "");
    EXPECT_FALSE(std::filesystem::is_symlink(host.getRealPath("draft")));

    std::filesystem::create_directory(host.getRealPath("folder"));
    EXPECT_FALSE(file.createAfresh("folder"));
    EXPECT_TRUE(std::filesystem::is_directory(host.getRealPath("folder")));
}

TEST_F(Files, PackagedPathsResolveDotsButStayInsideTheAssets)
{
    // The host does hold the outside paths, so nullopt below means that they were refused and not
    // just absent.
    host.assets = {{"res/effect/a", "a"}, {"top", "top"}, {"../secret", "secret"}, {"/secret", "secret"}};
    EXPECT_EQ(qnFile::getResourceFileData("background/../effect/a"), "a");
    EXPECT_EQ(qnFile::getResourceFileData("../top"), "top");
    EXPECT_EQ(qnFile::getResourceFileData("top"), std::nullopt);
    EXPECT_EQ(qnFile::getResourceFileData("../../secret"), std::nullopt);

    qnFile::setResourceRootPath("");
    EXPECT_EQ(qnFile::getResourceFileData("top"), "top");
    EXPECT_EQ(qnFile::getResourceFileData("/secret"), std::nullopt);
}

TEST_F(Files, SplitsLinesAndCutsThoseTooLong)
{
    EXPECT_EQ(readLines("a\nb\r\n\nc", 8), (Texts{"a", "b", "", "c"}));
    // Five bytes hold four and the terminator. The second character of 성문 would end at byte six,
    // so the cut falls after the first, at byte three.
    EXPECT_EQ(readLines("abcdefgh\n성문\nz\n", 5), (Texts{"abcd", "성", "z"}));
    EXPECT_EQ(readLines("a\rb\n", 8), Texts{"a\rb"});
}

TEST_F(XmlReader, MalformedAttributesGiveTheDefault)
{
    Xml xml;
    ASSERT_TRUE(xml.loadFromData("data", R"(<e real="12.7" spaced="12 " upper="TRUE" one="1" list=" 1,,2, 3 "/>)"));
    const TiXmlElement* element = xml.getFirstChildElement("e");

    EXPECT_EQ(Xml::getIntAttributeValue(element, "real", -1), 12);
    EXPECT_EQ(Xml::getIntAttributeValue(element, "spaced", -1), -1);
    EXPECT_EQ(Xml::getFloatAttributeValue(element, "real", -1), 12.7f);
    EXPECT_EQ(Xml::getFloatAttributeValue(element, "upper", -1), -1);
    EXPECT_TRUE(Xml::getBoolAttributeValue(element, "upper", false));
    // As a bool, "1" reads as false even though the default is true.
    EXPECT_FALSE(Xml::getBoolAttributeValue(element, "one", true));
    EXPECT_EQ(Xml::getStringAttributeValue(element, "absent", "kept"), "kept");
    // Empty pieces are skipped and surplus ones ignored, so the list gives 1 and 2. A rectangle
    // needs four numbers, and the same list has three, hence the default below.
    EXPECT_THAT(Xml::getVector2fAttributeValue(element, "list", {9, 9}), isAt(1, 2));
    EXPECT_THAT(Xml::getVector2fAttributeValue(element, "one", {9, 9}), isAt(9, 9));
    EXPECT_EQ(Xml::getRectfAttributeValue(element, "list", Rect::unset()), Rect::unset());
}

TEST_F(XmlReader, LogsAFailedLoadAndLoadsOnlyOnce)
{
    host.assets = {{"broken.xml", "<a><b></a>"}, {"good.xml", "<a t='1\r\n2\r3'/>"}};
    EXPECT_FALSE(Xml().loadFile("absent.xml", true));
    EXPECT_FALSE(Xml().loadFile("broken.xml", true));
    EXPECT_EQ(errors,
              (Texts{"ERROR: TiXml fail TIXML_ERROR_DOCUMENT_EMPTY absent.xml", "ERROR: TiXml fail broken.xml"}));

    Xml xml;
    ASSERT_TRUE(xml.loadFile("good.xml", true));
    // The second load is refused and the first document stays. Its line ends, \r\n and a lone \r,
    // have become \n.
    EXPECT_FALSE(xml.loadFromData("other", "<b/>"));
    EXPECT_EQ(Xml::getStringAttributeValue(xml.getFirstChildElement("a"), "t"), "1\n2\n3");
}

} // namespace
