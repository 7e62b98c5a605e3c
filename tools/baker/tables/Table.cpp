/*
 * Reads the comma-separated source files of one table into statements, and only then works out its
 * rows, so that a row may lean on one that a later file gives. Reading expands id patterns and
 * lets the narrower of two lines decide a cell. Working out looks for each cell in the row, the
 * rows it is like and the defaults, in that order, and then fills the formulas of the text it
 * finds, which may ask for further cells in the same way.
 */
#include "tools/baker/tables/Table.h"

#include "tools/baker/support/Formula.h"

namespace baker {
namespace {

constexpr std::string_view DIGITS = "0123456789";
// Bounds both the chain of liked rows and the nesting of formulas, so that a circle ends in a
// Fault and not in endless recursion.
constexpr int MAX_DEPTH = 32;
const std::string LIKE = "like";

/// The ids that a pattern such as "(top|move)_1..5" stands for.
Words expandIds(const std::string& pattern)
{
    // Only the first bracket or range is expanded here, and recursion does the rest:
    // "(top|move)_1..5" gives "top_1..5" and "move_1..5", which in turn give top_1 to top_5 and
    // then move_1 to move_5.
    const std::size_t open = pattern.find('(');
    const std::size_t dots = pattern.find("..");
    if (open == std::string::npos && dots == std::string::npos)
        return {pattern};
    Words choices;
    std::size_t start = open;
    std::size_t end = 0;
    if (open < dots) {
        // Without a closing bracket npos + 1 wraps to 0, which leaves the choices empty for the
        // Fault below.
        end = pattern.find(')', open) + 1;
        if (end > 0)
            choices = split(pattern.substr(open + 1, end - open - 2), '|');
    } else if (dots > 0) {
        // Each number reaches as far as its digits: in "move_8..12" start is 5 and end is 10. When
        // the pattern itself starts with the number, npos + 1 makes start 0.
        start = pattern.find_last_not_of(DIGITS, dots - 1) + 1;
        end = std::min(pattern.find_first_not_of(DIGITS, dots + 2), pattern.size());
        choices = countThrough(toNumber(pattern.substr(start, dots - start)),
                               toNumber(pattern.substr(dots + 2, end - dots - 2)));
    }
    if (choices.empty())
        throw Fault("malformed range " + quote(pattern));
    Words ids;
    for (const std::string& choice : choices)
        std::ranges::move(expandIds(pattern.substr(0, start) + choice + pattern.substr(end)), std::back_inserter(ids));
    return ids;
}

// The runs of digits from left to right, kept as text so that leading zeros stay: "part_2_07"
// gives "2" and "07".
Words findNumbers(const std::string& id)
{
    Words numbers;
    for (std::size_t start, end = 0; (start = id.find_first_of(DIGITS, end)) != std::string::npos;) {
        end = id.find_first_not_of(DIGITS, start);
        numbers.push_back(id.substr(start, end - start));
    }
    return numbers;
}

/// All that the source files of one table say, before it is worked out.
class Statements {
public:
    explicit Statements(const Schema& schema) : m_schema(schema) {}

    void readFile(const std::string& file, Bakery& bakery)
    {
        Words header;
        Place place{file};
        for (const std::string& line : splitLines(bakery.read(file))) {
            ++place.line;
            if (line.empty() || line.starts_with('#'))
                continue;
            bakery.report.attempt(place, [&] {
                const Words cells = split(line, ',');
                // A header may come again further down, and then names the columns of the rows
                // below it.
                if (cells[0] != "id" && cells[0] != m_schema.key)
                    return readRow(header, cells, place);
                // Taken before the check, so that a bad column name does not leave the former
                // header in force.
                header = cells;
                std::for_each(cells.begin() + 1, cells.end(), [&](const std::string& column) { checkColumn(column); });
            });
        }
    }

    std::vector<Row> workOut(Report& report) const
    {
        std::vector<Row> rows;
        for (const std::string& id : m_order) {
            const Entry& entry = m_entries.at(id);
            // Templates and defaults give no rows of their own, but stay in m_entries for other
            // rows to draw on.
            if (id.starts_with('_') || id.starts_with('*'))
                continue;
            Row row{id, entry.place};
            for (const Schema::Column& column : m_schema.columns) {
                // Each column is attempted by itself, and a row with a bad cell still joins the
                // table with its other cells.
                report.attempt(entry.place, [&] {
                    if (Cell cell = compute(entry, column.name, 0); !cell.text.empty())
                        row.cells[column.name] = std::move(cell);
                });
            }
            rows.push_back(std::move(row));
        }
        // One id that is not a number leaves the whole table in the order in which the files first
        // mention its rows.
        if (std::ranges::all_of(rows, [](const Row& row) { return tryNumber(row.id).has_value(); }))
            std::ranges::sort(rows, {}, [](const Row& row) { return toNumber(row.id); });
        return rows;
    }

private:
    struct Statement {
        Cell cell;
        std::size_t breadth; ///< How many rows its line speaks for.
    };

    struct Entry {
        std::string id;
        Place place;
        // The files that mention the row, in reading order, which is also the order in which their
        // defaults are asked.
        Words files;
        std::map<std::string, Statement> cells;

        const Cell* find(const std::string& column) const
        {
            const auto found = cells.find(column);
            return found == cells.end() ? nullptr : &found->second.cell;
        }
    };

    void checkColumn(const std::string& column) const
    {
        if (column != LIKE && !column.starts_with('_') && !m_schema.has(column))
            throw Fault(concat("the ", m_schema.name, " table has no column ", quote(column)));
    }

    void readRow(const Words& header, const Words& cells, const Place& place)
    {
        if (header.empty() || cells[0].empty())
            throw Fault("a row needs an id, and a header line above it");
        std::vector<std::pair<std::string, std::string>> values;
        for (std::size_t i = 1; i < cells.size(); ++i) {
            // A cell such as "power=3" names its own column, wherever it stands. An '=' after a
            // '{' belongs to a formula, so that cell goes by its position. An empty cell states
            // nothing and leaves the column to likes and defaults.
            const std::size_t equals = cells[i].find('=');
            if (equals < cells[i].find('{')) {
                values.emplace_back(trim(cells[i].substr(0, equals)), trim(cells[i].substr(equals + 1)));
                checkColumn(values.back().first);
            } else if (!cells[i].empty()) {
                if (i >= header.size())
                    throw Fault("the row has more cells than its header");
                values.emplace_back(header[i], cells[i]);
            }
        }
        // The file's name in the id keeps the defaults of several files apart. A row written as
        // "**" is not changed here, and findCell uses it as the default of the whole table.
        const Words ids = cells[0] == "*" ? Words{'*' + place.file + '*'} : expandIds(cells[0]);
        for (const std::string& id : ids) {
            Entry& entry = mention(id, place);
            for (const auto& [column, text] : values)
                state(entry, column, {{text, place}, ids.size()});
        }
    }

    Entry& mention(const std::string& id, const Place& place)
    {
        const auto [found, isNew] = m_entries.emplace(id, Entry{id, place});
        if (isNew)
            m_order.push_back(id);
        if (!contains(found->second.files, place.file))
            found->second.files.push_back(place.file);
        return found->second;
    }

    // The narrower line wins, whichever is read first: "a_3" with breadth 1 overrides "a_1..5"
    // with breadth 5. A statement just as broad as the one held is a Fault, since nothing would
    // decide between them.
    static void state(Entry& entry, const std::string& column, const Statement& statement)
    {
        const auto [held, isNew] = entry.cells.emplace(column, statement);
        if (!isNew && statement.breadth == held->second.breadth)
            throw Fault(
                concat(column, " of ", quote(entry.id), " is already given at ", held->second.cell.place.describe()));
        if (statement.breadth < held->second.breadth)
            held->second = statement;
    }

    const Cell* findIn(const std::string& id, const std::string& column) const
    {
        const auto entry = m_entries.find(id);
        return entry == m_entries.end() ? nullptr : entry->second.find(column);
    }

    const Cell* findFileDefault(const Entry& entry, const std::string& column) const
    {
        for (const std::string& file : entry.files) {
            if (const Cell* cell = findIn('*' + file + '*', column))
                return cell;
        }
        return nullptr;
    }

    /// The row itself, the row that it is like, and so on.
    std::vector<const Entry*> getLineage(const Entry& first) const
    {
        std::vector<const Entry*> lineage{&first};
        for (;;) {
            const Entry& entry = *lineage.back();
            const Cell* like = entry.find(LIKE);
            // A template takes no like from its file's defaults. Otherwise a default that names a
            // template would also apply to the other templates in that file.
            if (!like && !entry.id.starts_with('_'))
                like = findFileDefault(entry, LIKE);
            // A "-" cancels a default like, and a default that names this very row ends the chain
            // instead of closing a circle.
            if (!like || like->text == "-" || like->text == entry.id)
                return lineage;
            // At MAX_DEPTH the formula may use n, m and id, but any other name throws. Looking up
            // a column needs the lineage, which is still being found here.
            const auto liked = m_entries.find(fill(entry, *like, LIKE, MAX_DEPTH));
            if (liked == m_entries.end() || lineage.size() > MAX_DEPTH)
                throw Fault("unknown or circular row " + quote(like->text), like->place);
            lineage.push_back(&liked->second);
        }
    }

    // What any row of the lineage says itself goes before every file default, even the default of
    // the first row's own file. The table's default comes last.
    const Cell* findCell(const Entry& entry, const std::string& column) const
    {
        const std::vector<const Entry*> lineage = getLineage(entry);
        for (const Entry* ancestor : lineage) {
            if (const Cell* cell = ancestor->find(column))
                return cell;
        }
        for (const Entry* ancestor : lineage) {
            if (const Cell* cell = findFileDefault(*ancestor, column))
                return cell;
        }
        return findIn("**", column);
    }

    // A "-" stops the search as a found cell does, but yields nothing, so a row can refuse a value
    // that it would inherit.
    Cell compute(const Entry& entry, const std::string& column, int depth) const
    {
        const Cell* cell = findCell(entry, column);
        if (!cell || cell->text == "-")
            return {};
        return {fill(entry, *cell, column, depth), cell->place};
    }

    // The variables come from the row being worked out, not from the one that holds the cell. A
    // formula with n in a template thus gives 3 for tower_3 and 4 for tower_4.
    std::string fill(const Entry& entry, const Cell& cell, const std::string& column, int depth) const
    {
        const auto variables = [&](std::string_view variable) -> std::optional<std::string> {
            const std::string name(variable);
            const Words numbers = findNumbers(entry.id);
            // Counted from the end of the id: in "part_2_07" n is "07" and m is "2".
            if (const std::size_t back = name == "n" ? 1 : name == "m" ? 2 : 0; back > 0 && back <= numbers.size())
                return numbers[numbers.size() - back];
            if (name == "id")
                return entry.id;
            if (depth >= MAX_DEPTH)
                throw Fault(quote(column) + " depends on itself");
            if (!m_schema.has(name) && !findCell(entry, name))
                return std::nullopt;
            // A column's own name means the value that it would have had from the liked row.
            const std::vector<const Entry*> lineage = getLineage(entry);
            // If a row is like one whose power is 10, a formula that adds 5 to power gives 15.
            // Without a liked row the name leads back to the same cell, until the depth check
            // throws.
            const std::string text =
                compute(name == column && lineage.size() > 1 ? *lineage[1] : entry, name, depth + 1).text;
            return text.empty() ? "0" : text;
        };
        return within(cell.place, [&] { return fillFormulas(cell.text, variables); });
    }

    // Held by reference, so the schema must outlive this object.
    const Schema& m_schema;
    std::map<std::string, Entry> m_entries;
    Words m_order;
};

} // namespace

Table readTable(const Schema& schema, const Words& files, Bakery& bakery)
{
    // The order of the files counts: it sets the order of rows whose ids are not all numbers, and
    // which file's default is found first.
    Statements statements(schema);
    for (const std::string& file : files)
        statements.readFile(file, bakery);
    return {schema, statements.workOut(bakery.report)};
}

} // namespace baker
