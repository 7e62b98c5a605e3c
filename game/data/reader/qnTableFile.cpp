#include "game/data/reader/qnTableFile.h"

#include "engine/file/qnFile.h"
#include "game/data/reader/TableCipher.h"

qnTableFile::qnTableFile(std::string_view table, std::size_t lineLimit)
    : m_text(qnFile::getResourceFileData(getTableAssetName(table)).value_or("")), m_next(m_text.c_str()),
      m_lineBuffer(lineLimit + 1)
{
    decryptLine(TABLE_KEY, m_text);

    std::optional<std::string> line = readLine();
    m_headerLine = line.value_or("");
    initIndex();
    while (line && !line->starts_with("BEGIN"))
        line = readLine();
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
    if (line.ends_with('\r'))
        line.pop_back();
    return line;
}

std::optional<std::string> qnTableFile::nextLine()
{
    std::optional<std::string> line = readLine();
    if (line && line->starts_with("END")) {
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
