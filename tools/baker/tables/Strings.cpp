#include "tools/baker/tables/Strings.h"

#include "tools/baker/tables/TableFiles.h"

namespace baker {
namespace {

const Words HEADER = {"id", "en", "ko"};

/// Quotes mean something only at the start of a cell, and inside them a doubled quote is one.
Words splitQuoted(const std::string& line)
{
    Words cells(1);
    bool isQuoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"' && isQuoted && line[i + 1] == '"')
            cells.back() += line[++i];
        else if (c == '"' && (isQuoted || trim(cells.back()).empty()))
            isQuoted = !isQuoted;
        else if (c == ',' && !isQuoted)
            cells.emplace_back();
        else
            cells.back() += c;
    }
    if (isQuoted)
        throw Fault("a quote is not closed");
    std::ranges::transform(cells, cells.begin(), trim);
    return cells;
}

/// The kinds of the text's printf placeholders. The game fills each kind on its own, so their order is free.
std::multiset<std::string_view> listPlaceholders(const std::string& text)
{
    std::multiset<std::string_view> kinds;
    for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
        at = text.find_first_not_of("+-.0123456789l", at + 1);
        if (at == std::string::npos)
            break;
        for (const std::string_view letters : {"diux", "fg", "s"}) {
            if (letters.find(text[at]) != std::string_view::npos)
                kinds.insert(letters);
        }
    }
    return kinds;
}

/// The game reads '&' as a comma. It drops a quote, keeps the next character, and must end the cell outside quotes.
std::string encode(const std::string& text)
{
    std::string encoded;
    for (const char c : text)
        encoded += c == '"' ? "\"\"" : std::string(1, c == ',' ? '&' : c);
    return std::ranges::count(text, '"') % 2 == 0 ? encoded : encoded + '"';
}

void checkRow(const Words& cells)
{
    if (cells.size() != HEADER.size() || contains(cells, ""))
        throw Fault("a text is id,en,ko, with quotes around a cell that holds a comma");
    if (join(cells, "").find('&') != std::string::npos)
        throw Fault("a text cannot show '&'");
    if (listPlaceholders(cells[1]) != listPlaceholders(cells[2]))
        throw Fault("the placeholders of " + quote(cells[0]) + " differ between the languages");
}

} // namespace

std::set<std::string> bakeStrings(Bakery& bakery)
{
    std::map<std::string, Place> places;
    std::set<std::string> ids;
    std::vector<Words> lines;
    for (const std::string& file : bakery.find("strings", ".csv")) {
        Place place{file};
        for (const std::string& line : splitLines(bakery.read(file))) {
            ++place.line;
            if (line.empty() || line.starts_with('#') || line == join(HEADER, ","))
                continue;
            bakery.report.attempt(place, [&] {
                const Words cells = splitQuoted(line);
                checkRow(cells);
                if (const auto [first, isNew] = places.emplace(cells[0], place); !isNew)
                    throw Fault(quote(cells[0]) + " is already given at " + first->second.describe());
                ids.insert(cells[0]);
                lines.push_back({cells[0], encode(cells[1]), encode(cells[2])});
            });
        }
    }
    writeTableFile("string", HEADER, lines, bakery.pack);
    return ids;
}

} // namespace baker
