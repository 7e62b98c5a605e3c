/*
 * Gathers palettes, classes and the named elements of all drawings into one index, and answers
 * lookups by kind, file and name. The constructor does all the reading; the index then holds
 * pointers into the parsed sources and the styles, so these must stay in place as long as the
 * library is used. A borrower looks names up on behalf of a piece of work and records them, so
 * that a digest can later tell whether any of them has changed its meaning.
 */
#include "tools/baker/art/paint/Library.h"

#include "tools/baker/support/Parallel.h"

namespace baker {
namespace {

/// Stand for the owner of a name that all files see; a file's own names hide the shared, and those hide the items.
const std::string SHARED;
const std::string ITEMS = "*";

// Indexed by Need::Kind, so the order must match that of the enumeration.
constexpr std::string_view KIND_NAMES[] = {"colour", "class", "symbol or drawing", "plan"};
constexpr std::string_view DRAWN_ITEMS[] = {"sprite", "animation", "effect", "puppet"};
// These do not enter the index even if they have an id, but their children still do.
constexpr std::string_view NEVER_USED[] = {"pose", "state", "states", "alias", "composite", "strip", "map"};

std::vector<Library::Source> parseFolder(Bakery& bakery, const std::string& folder)
{
    const Words files = bakery.find(folder, ".svg");
    std::vector<Library::Source> sources(files.size());
    // Each task writes only its own slot, so no lock is needed and the order of the files is kept.
    parallelFor(files.size(), [&](std::size_t i) {
        bakery.report.attempt({files[i]}, [&] {
            const std::string text = bakery.read(files[i]);
            sources[i] = {files[i], digest(text), parseXml(text, files[i])};
        });
    });
    // A file that could not be read or parsed has left its slot empty; the others go on without
    // it.
    std::erase_if(sources, [](const Library::Source& source) { return source.file.empty(); });
    return sources;
}

/// Keeps the line breaks, so that lines can still be counted.
std::string blankComments(std::string css)
{
    for (std::size_t start; (start = css.find("/*")) != std::string::npos;) {
        // A comment that is never closed makes find return npos, which the minimum turns into the
        // end of the text, so everything from there on is blanked.
        const std::size_t end = std::min(css.find("*/", start), css.size() - 2) + 2;
        std::replace_if(
            css.data() + start, css.data() + end, [](char c) { return c != '\n'; }, ' ');
    }
    return css;
}

void readDeclarations(std::string_view body, Element& rule)
{
    for (const std::string& declaration : split(body, ';')) {
        // Only the first colon separates, so a value may contain more of them.
        const std::size_t colon = declaration.find(':');
        if (colon != std::string::npos)
            rule.set(trim(declaration.substr(0, colon)), trim(declaration.substr(colon + 1)));
        else if (!declaration.empty())
            throw Fault("malformed declaration " + quote(declaration), rule.place);
    }
}

/// The brace that closes the one at `open`; formulas nest inside a rule.
std::size_t findClosingBrace(const std::string& css, std::size_t open)
{
    // The character at `open` must be the brace itself, or the depth would be zero at once. In
    // "{a:{b}}" the depth goes 1, 2, 1, 0 and the last brace is returned.
    int depth = 0;
    for (std::size_t i = open; i < css.size(); ++i) {
        depth += (css[i] == '{') - (css[i] == '}');
        if (depth == 0)
            return i;
    }
    throw Fault("a rule is not closed");
}

} // namespace

bool isDrawnItem(const Element& element)
{
    return contains(DRAWN_ITEMS, element.name);
}

Library::Library(Bakery& bakery) : m_shared(parseFolder(bakery, "lib")), m_art(parseFolder(bakery, "art"))
{
    for (const std::string& file : bakery.find("style", ".palette"))
        readPalette(bakery, file);
    for (const std::string& file : bakery.find("style", ".css"))
        bakery.report.attempt({file}, [&] { readClasses(bakery.read(file), {file, 1}); });
    // Shared files come first, so if a drawn item there has the same id as one in an art file, the
    // shared one keeps the name.
    for (const Source& source : m_shared)
        index(source.root, SHARED, bakery.report);
    for (const Source& source : m_art)
        index(source.root, source.file, bakery.report);
}

void Library::readPalette(Bakery& bakery, const std::string& file)
{
    Place place{file};
    for (const std::string& line : splitLines(bakery.read(file))) {
        ++place.line;
        Words words = splitWords(line);
        // Drops a trailing comment, which starts with a "#" standing alone; a colour such as
        // "#f80" is a longer word and stays.
        words.erase(std::ranges::find(words, "#"), words.end());
        if (words.empty() || line.starts_with('#'))
            continue;
        bakery.report.attempt(place, [&] {
            if (words.size() != 2 && words.size() != 4)
                throw Fault("a palette line is a name and one or three colours");
            Tones tones = Tones::derive(Color::parse(words[1]));
            // The order after the name is base, shade, highlight. With the base alone, the other
            // two are derived.
            if (words.size() == 4)
                tones = {tones.base, Color::parse(words[2]), Color::parse(words[3])};
            const Element color{
                .name = "color",
                .attributes = {{"base", tones.base.hex()}, {"dark", tones.dark.hex()}, {"light", tones.light.hex()}},
                .place = place};
            // For a repeated name this returns the first entry unchanged, and add then reports
            // where that one was defined.
            const auto entry = m_styles.emplace(Need{Need::COLOR, SHARED, words[0]}, color).first;
            add(Need::COLOR, SHARED, words[0], entry->second);
        });
    }
}

void Library::readClasses(const std::string& css, Place place)
{
    const std::string text = blankComments(css);
    const int firstLine = place.line;
    for (std::size_t start = 0, open; (open = text.find('{', start)) != std::string::npos;) {
        // Counts the line breaks up to the brace, which is why comments are blanked rather than
        // cut out.
        place.line = firstLine + static_cast<int>(std::count(text.data(), text.data() + open, '\n'));
        const std::size_t close = within(place, [&] { return findClosingBrace(text, open); });
        for (const std::string& selector : split(text.substr(start, open - start), ',')) {
            if (!selector.starts_with('.') || selector.find_first_of(" .>:", 1) != std::string::npos)
                throw Fault("a selector must be one class, not " + quote(selector), place);
            const Need key{Need::CLASS, SHARED, selector.substr(1)};
            // Rules for the same class share one element: later declarations join the earlier
            // ones, and the place stays that of the first rule. A rule for ".a, .b" is read into
            // both.
            Element& rule = m_styles.emplace(key, Element{.name = "class", .place = place}).first->second;
            readDeclarations(text.substr(open + 1, close - open - 1), rule);
            // Assigned rather than passed to add, because repeating a class is allowed.
            m_elements[key] = &rule;
        }
        start = close + 1;
    }
}

void Library::index(const Element& parent, const std::string& owner, Report& report)
{
    for (const Element& element : parent.children) {
        const std::string id = element.get("id");
        report.attempt(element.place, [&] {
            // An id with a brace contains a formula, so its final name is not known yet.
            if (id.empty() || id.find('{') != std::string::npos || contains(NEVER_USED, element.name))
                return;
            if (isDrawnItem(element)) {
                // An item inside a states element is named after it: "run" within "cat" becomes
                // "cat.run".
                const std::string fullId = parent.name == "states" ? parent.get("id") + '.' + id : id;
                m_elements.emplace(Need{Need::DEFINITION, ITEMS, fullId}, &element);
            } else {
                add(element.name == "plan" ? Need::PLAN : Need::DEFINITION, owner, id, element);
            }
        });
        // Outside the attempt, so that the children of an element without an id, or with a
        // duplicate one, are indexed too.
        index(element, owner, report);
    }
}

void Library::add(Need::Kind kind, const std::string& owner, const std::string& name, const Element& element)
{
    const auto [entry, isNew] = m_elements.emplace(Need{kind, owner, name}, &element);
    if (!isNew)
        throw Fault(quote(name) + " is already defined at " + entry->second->place.describe());
}

const Element* Library::find(const Need& need) const
{
    // The nearest owner wins, and null means that none of the three has the name.
    for (const std::string& owner : {need.file, SHARED, ITEMS}) {
        const auto found = m_elements.find({need.kind, owner, need.name});
        if (found != m_elements.end())
            return found->second;
    }
    return nullptr;
}

const Element& Borrower::borrow(Library::Need need)
{
    const Element* element = m_library.find(need);
    if (!element)
        throw Fault(concat("unknown ", KIND_NAMES[need.kind], ' ', quote(need.name)));
    // Guards only the record of needs; the lookup above merely reads the library. Unknown names
    // have already thrown, so they are not recorded.
    const std::lock_guard lock(m_mutex);
    m_needs.insert(std::move(need));
    return *element;
}

std::string Borrower::listNeeds() const
{
    std::string list;
    // Writes the file that asked, not the one where the element was found, so that the same search
    // can be repeated later. digestNeeds relies on this form.
    for (const Library::Need& need : m_needs)
        list += concat(static_cast<int>(need.kind), '|', need.file, '|', need.name, '\n');
    return list;
}

std::string Borrower::digestNeeds(const Library& library, const std::string& list)
{
    std::string meanings = list;
    for (const std::string& line : splitLines(list)) {
        const Words parts = split(line, '|');
        const auto kind = static_cast<Library::Need::Kind>(std::stoi(parts.at(0)));
        const Element* element = library.find({kind, parts.at(1), parts.at(2)});
        // Adds what each name means now, or "?" if it is gone. The digest therefore changes when
        // an element is edited or removed, or when one in another file starts to hide it.
        meanings += element ? element->place.file + element->toXml() : "?";
    }
    return digest(meanings);
}

} // namespace baker
