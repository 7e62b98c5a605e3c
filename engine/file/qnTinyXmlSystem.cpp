/*
 * Parses an XML text into a document that the object holds, and reads typed attributes from
 * elements, with a default for those that are missing. loadFile fetches the data and passes it to
 * loadFromData, which evens out the line ends, pads the text and parses it. An object that already
 * holds a document refuses another load. Elements belong to the document, so their pointers must
 * not be used after it is gone.
 */
#include "engine/file/qnTinyXmlSystem.h"

#include "engine/core/qnLogger.h"
#include "engine/file/qnFile.h"
#include "engine/util/qnLib.h"
#include "engine/util/qnStringHelper.h"

#include <array>
#include <tuple>

namespace {

/// The parser steps over a whole UTF-8 character at its first byte, and so over the end of a text that is cut there.
constexpr std::size_t LONGEST_CHARACTER = 4;

// A line feed right after a carriage return is dropped and each carriage return becomes a line
// feed, so "a\r\nb\rc" turns into "a\nb\nc".
std::string withLineFeedsOnly(std::string_view text)
{
    std::string converted;
    converted.reserve(text.size());
    char previous = '\0';
    for (const char character : text) {
        if (character != '\n' || previous != '\r')
            converted += character == '\r' ? '\n' : character;
        // Holds the character as it was read, not as converted; otherwise the test above would
        // never see a carriage return.
        previous = character;
    }
    return converted;
}

/// The attribute's text, when it is one number.
std::optional<std::string> getNumberText(const TiXmlElement* element, const char* name)
{
    const char* text = element->Attribute(name);
    if (text && qnStringHelper::isNumber(text))
        return text;
    return std::nullopt;
}

/// The first numbers of a list that is set apart by commas, when it has that many.
template <std::size_t Count>
std::optional<std::array<float, Count>> getNumbers(const TiXmlElement* element, const char* name)
{
    const char* text = element->Attribute(name);
    if (!text)
        return std::nullopt;
    std::vector<std::string> pieces = qnLib::Tokenize(qnLib::trim(text), ",", false);
    // Empty pieces do not count: "1,,2" holds two numbers. Pieces beyond Count are ignored, so
    // "1,2,3" read as a pair gives 1 and 2.
    std::erase(pieces, "");
    if (pieces.size() < Count)
        return std::nullopt;
    std::array<float, Count> numbers{};
    for (std::size_t i = 0; i < Count; ++i)
        numbers[i] = qnStringHelper::parseFloat(pieces[i]);
    return numbers;
}

} // namespace

bool qnTinyXmlSystem::loadFile(const std::string& path, bool fromAssets)
{
    // Tested here as well, so that a refused load does not read the file first.
    if (m_document)
        return false;
    // A file that cannot be read becomes an empty text, and so is logged and refused in the same
    // way as an empty file.
    return loadFromData(path, (fromAssets ? qnFile::getAssetFileData(path) : qnFile::getFileData(path)).value_or(""));
}

bool qnTinyXmlSystem::loadFromData(const std::string& name, std::string_view data)
{
    if (m_document)
        return false;
    // Made before the data is looked at, so a failed load also leaves a document behind, and
    // another load on this object returns false.
    m_document = std::make_unique<TiXmlDocument>(name.c_str());
    if (data.empty()) {
        qnLogger::log(LogLevel::Error, "TiXml fail TIXML_ERROR_DOCUMENT_EMPTY %s", name.c_str());
        return false;
    }
    // The padded string is a temporary that lives until Parse has returned. The first added zero
    // still ends the text for the parser.
    m_document->Parse(withLineFeedsOnly(data).append(LONGEST_CHARACTER, '\0').c_str());
    if (m_document->Error()) {
        qnLogger::log(LogLevel::Error, "TiXml fail %s", name.c_str());
        return false;
    }
    return true;
}

const TiXmlElement* qnTinyXmlSystem::getFirstChildElement(const char* name) const
{
    // Before a load the answer is null, the same as for an element that is not found.
    return m_document ? m_document->FirstChildElement(name) : nullptr;
}

int qnTinyXmlSystem::getIntAttributeValue(const TiXmlElement* element, const char* name, int defaultValue)
{
    const auto text = getNumberText(element, name);
    // A missing attribute and one that isNumber refuses both arrive here as no text, and so give
    // the default.
    return text ? qnStringHelper::parseInt(*text) : defaultValue;
}

float qnTinyXmlSystem::getFloatAttributeValue(const TiXmlElement* element, const char* name, float defaultValue)
{
    const auto text = getNumberText(element, name);
    return text ? qnStringHelper::parseFloat(*text) : defaultValue;
}

bool qnTinyXmlSystem::getBoolAttributeValue(const TiXmlElement* element, const char* name, bool defaultValue)
{
    const char* text = element->Attribute(name);
    // The default covers only a missing attribute; whatever text is present goes to parseBool.
    return text ? qnStringHelper::parseBool(text) : defaultValue;
}

std::string qnTinyXmlSystem::getStringAttributeValue(const TiXmlElement* element, const char* name,
                                                     std::string_view defaultValue)
{
    const char* text = element->Attribute(name);
    // An attribute that is present but empty gives an empty string, not the default.
    return std::string(text ? text : defaultValue);
}

CVector2<float> qnTinyXmlSystem::getVector2fAttributeValue(const TiXmlElement* element, const char* name,
                                                           CVector2<float> defaultValue)
{
    const auto numbers = getNumbers<2>(element, name);
    // The array is spread over the constructor's arguments: "3,4" gives x = 3 and y = 4.
    return numbers ? std::make_from_tuple<CVector2<float>>(*numbers) : defaultValue;
}

qnRect<float> qnTinyXmlSystem::getRectfAttributeValue(const TiXmlElement* element, const char* name,
                                                      const qnRect<float>& defaultValue)
{
    const auto numbers = getNumbers<4>(element, name);
    if (!numbers)
        return defaultValue;
    // The last two numbers are a corner, not a size: "1,2,30,40" is 29 wide and 38 high.
    const auto [x1, y1, x2, y2] = *numbers;
    return {x1, y1, x2, y2};
}
