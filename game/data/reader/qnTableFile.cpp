/*
 * Loads a whole table into memory, deciphers it there and walks through it with one pointer,
 * m_next. The constructor takes the first line as the header, skips to BEGIN and checks the rest
 * for damage without moving the pointer. After that nextLine hands out lines until END,
 * nextDataLine drops blanks and comments, and toRow splits what is left into cells. A damaged
 * table is reported but can still be read as far as it goes.
 */
#include "game/data/reader/qnTableFile.h"

#include "engine/core/qnLogger.h"
#include "engine/file/qnFile.h"
#include "game/data/reader/TableCipher.h"
#include "runtime/core/MissingAssets.h"

namespace {

struct Body {
    bool hasRows = false;
    bool hasEnd = false;
};

/// Looks over the lines after BEGIN, as the reader will take them.
Body inspectBody(std::string_view text)
{
    Body body;
    while (!text.empty() && !body.hasEnd) {
        // Without a line feed the last line runs to the end of the text; both limits keep the cut
        // inside it.
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        // The prefix alone ends the table, here and in nextLine, so no row's first cell may start
        // with END.
        body.hasEnd = line.starts_with("END");
        body.hasRows =
            body.hasRows || (!body.hasEnd && line.find_first_not_of('\r') != line.npos && !line.starts_with('#'));
    }
    return body;
}

/// A carriage return that no line feed follows stays inside its line.
bool hasLoneCarriageReturn(std::string_view text)
{
    // "a\r\nb" passes; "a\rb" and a text that ends in a carriage return do not.
    for (std::size_t at = text.find('\r'); at != text.npos; at = text.find('\r', at + 1)) {
        if (at + 1 == text.size() || text[at + 1] != '\n')
            return true;
    }
    return false;
}

} // namespace

// The buffer has one char more than the limit, for the closing zero.
qnTableFile::qnTableFile(std::string_view table, std::size_t lineLimit) : m_lineBuffer(lineLimit + 1)
{
    const std::string name = getTableAssetName(table);
    const std::optional<std::string> bytes = qnFile::getResourceFileData(name);
    m_text = bytes.value_or("");
    m_next = m_text.c_str();
    // Works in place and keeps the length, so m_next, set just before, still points to the start
    // of the text.
    decryptLine(TABLE_KEY, m_text);

    std::optional<std::string> line = readLine();
    m_headerLine = line.value_or("");
    initIndex();
    // If no BEGIN comes, this uses up the text: the line ends up empty and no rows follow.
    while (line && !line->starts_with("BEGIN"))
        line = readLine();
    reportDamage(name, bytes.has_value(), line.has_value());
    // The text ends at its first zero, as the lines do.
    if (hasLoneCarriageReturn(m_text.c_str()))
        qnLogger::log(LogLevel::Error, "The table \"" + name + "\" holds a carriage return inside a line");
}

void qnTableFile::reportDamage(const std::string& name, bool found, bool begins)
{
    const Body body = inspectBody(m_next ? m_next : "");
    // The first fault that fits is named, so the order matters: a missing file also has an empty
    // text, and a text without BEGIN also has no rows.
    const char* fault = !found           ? "is missing"
                        : m_text.empty() ? "is empty"
                        : !begins        ? "cannot be deciphered: it has no BEGIN line"
                        : !body.hasRows  ? "has no rows"
                        : !body.hasEnd   ? "is cut short: it has no END line"
                                         : nullptr;
    m_whole = !fault;
    if (m_whole)
        return;
    qnLogger::log(LogLevel::Error, "The table \"" + name + "\" " + fault);
    rt::reportMissingAsset("table", name);
}

void qnTableFile::initIndex()
{
    const qnTableRow names = header();
    for (int position = 0; position < names.size(); ++position)
        m_header.emplace(names.at(position).text(), position);
}

std::optional<std::string> qnTableFile::readLine()
{
    if (m_next)
        m_next = qnFile::readLine(m_next, m_lineBuffer);
    if (!m_next)
        return std::nullopt;
    std::string line = m_lineBuffer.data();
    // Files with CR LF line ends would otherwise carry the return into their last cell.
    if (line.ends_with('\r'))
        line.pop_back();
    return line;
}

std::optional<std::string> qnTableFile::nextLine()
{
    std::optional<std::string> line = readLine();
    if (line && line->starts_with("END")) {
        // Makes the end final: later calls find nothing either, even if text follows END.
        m_next = nullptr;
        return std::nullopt;
    }
    return line;
}

std::optional<std::string> qnTableFile::nextDataLine()
{
    std::optional<std::string> line = nextLine();
    while (line && (line->empty() || line->starts_with('#')))
        line = nextLine();
    return line;
}

std::optional<qnTableRow> qnTableFile::toRow(const std::optional<std::string>& line) const
{
    if (!line)
        return std::nullopt;
    return qnTableRow(*line, m_header);
}
