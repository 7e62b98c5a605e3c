/*
 * Bakes each art file to a list of records and files, or takes that list from the cache, and
 * merges the lists in the order of the sources. Files are baked in parallel, and so are the items
 * within a file, but each result has its own place in a vector, so the timing of threads does not
 * change the order of the output. Packing the atlas comes after all items of a file, since they
 * share its pages. Files reach the pack only in the last, serial loop of bakeArt.
 */
#include "tools/baker/art/ArtFiles.h"

#include "tools/baker/art/Atlas.h"
#include "tools/baker/art/Items.h"
#include "tools/baker/support/Parallel.h"

#include <atomic>

namespace baker {
namespace {

constexpr std::string_view ART_FOLDER = "art/";

template <typename Value>
void moveAll(std::vector<Value>& from, std::vector<Value>& to)
{
    std::ranges::move(from, std::back_inserter(to));
}

/// Lines go through the cache as attributes.
void storeLines(Element& element)
{
    if (element.place.line > 0)
        element.set("_line", toText(element.place.line));
    std::ranges::for_each(element.children, storeLines);
}

// The place is passed by value, so a child without a line of its own gets that of its parent.
void restoreLines(Element& element, Place place)
{
    place.line = element.integer("_line", place.line);
    element.take("_line");
    element.place = place;
    for (Element& child : element.children)
        restoreLines(child, place);
}

/// Bakes one art file into an entry: its records, and a <file> for each of its files in the cache.
///
/// What a file borrows is known only once it is baked. So the cache holds that list under the file's digest, and the
/// entry under the digest of the file together with what the names on the list meant.
class ArtFile {
public:
    // The key covers the baker's code, so a changed baker bakes everything anew. It covers the
    // file's name too, because the atlas is named after it: two equal files need separate entries.
    ArtFile(Bakery& bakery, const Library& library, const Library::Source& source)
        : m_bakery(bakery), m_library(library), m_source(source),
          m_key(digest(concat(STONEWHEEL_CODE_DIGEST, source.file, source.digest)))
    {}

    Element getEntry() const
    {
        std::optional<Element> cached = findCached();
        Element entry = cached ? std::move(*cached) : bake();
        // A fresh entry needs this as well, as bake leaves the _line attributes in it.
        restoreLines(entry, {m_source.file});
        return entry;
    }

private:
    std::string getEntryKey(const std::string& needs) const
    {
        return digest(m_key + Borrower::digestNeeds(m_library, needs));
    }

    std::optional<Element> findCached() const
    {
        // Two steps: the source's key gives the list of borrowed names, and the list with its
        // present meaning gives the key of the entry. When a borrowed symbol changes, the second
        // key changes and the lookup misses, though the source is the same.
        const auto needs = m_bakery.cache.read(m_key);
        const auto text = needs ? m_bakery.cache.read(getEntryKey(*needs)) : std::nullopt;
        if (!text)
            return std::nullopt;
        Element entry = parseXml(*text, m_source.file);
        const auto isLost = [&](const Element& child) {
            return child.name == "file" && !m_bakery.cache.has(child.get("key"));
        };
        // An entry holds only the keys of its files. If the bytes behind one are gone, the whole
        // art file is baked again.
        if (std::ranges::any_of(entry.children, isLost))
            return std::nullopt;
        entry.place.line = 0;
        return entry;
    }

    Element bake() const
    {
        Borrower borrower(m_library);
        Scope scope(borrower);
        scope.let(m_source.root.get("let"));
        const std::vector<Element>& items = m_source.root.children;
        std::vector<Baked> results(items.size());
        // Items run on several threads and any of them may clear this.
        std::atomic<bool> isSound = true;
        parallelFor(items.size(), [&](std::size_t i) {
            if (!m_bakery.report.attempt(items[i].place, [&] { results[i] = bakeNamingItem(items[i], scope); }))
                isSound = false;
        });

        Baked baked;
        // Merging by index keeps the order of the items in the source.
        for (Baked& result : results) {
            moveAll(result.records, baked.records);
            moveAll(result.loose, baked.loose);
            moveAll(result.files, baked.files);
        }
        // This turns the loose sprites into records and files, so it must come before either is
        // moved into the entry. For art/ui/test.svg the name is atlas/ui/test, and the first page
        // is atlas/ui/test_0.png.
        packAtlas(baked, "atlas/" + Path(m_source.file.substr(ART_FOLDER.size())).replace_extension().string());

        Element entry{.name = "entry", .children = std::move(baked.records)};
        for (const Baked::File& file : baked.files) {
            entry.children.push_back({.name = "file",
                                      .attributes = {{"name", file.name}, {"key", m_bakery.cache.keep(file.bytes)}},
                                      .place = file.place});
        }
        storeLines(entry);
        // After a fault the good items are still returned, but nothing is cached, so the next run
        // bakes the file again and repeats the report. The list of needs is complete only now that
        // every item has been baked.
        if (isSound) {
            const std::string needs = borrower.listNeeds();
            m_bakery.cache.write(getEntryKey(needs), entry.toXml());
            m_bakery.cache.write(m_key, needs);
        }
        return entry;
    }

    /// A fault in a borrowed symbol may be the borrower's, so it names both.
    static Baked bakeNamingItem(const Element& item, const Scope& scope)
    {
        try {
            return bakeItem(item, scope);
        } catch (const Fault& fault) {
            // A fault without a file, or in the item's own file, needs no second place.
            if (fault.place.file.empty() || fault.place.file == item.place.file)
                throw;
            throw Fault(concat(fault.what(), " (in ", fault.place.describe(), ')'), item.place);
        }
    }

    Bakery& m_bakery;
    const Library& m_library;
    const Library::Source& m_source;
    std::string m_key;
};

} // namespace

std::vector<Element> bakeArt(Bakery& bakery)
{
    const Library library(bakery);
    const std::vector<Library::Source>& sources = library.artSources();
    std::vector<Element> entries(sources.size());
    parallelFor(sources.size(), [&](std::size_t i) {
        // If this fails, the entry stays empty and adds nothing below.
        bakery.report.attempt({sources[i].file}, [&] { entries[i] = ArtFile(bakery, library, sources[i]).getEntry(); });
    });

    std::vector<Element> records;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        // Without a group on the root the folder decides: art/npc/imp.svg belongs to "npc". A
        // record with its own _group keeps it.
        const std::string group = sources[i].root.get("group", split(sources[i].file, '/').at(1));
        for (Element& child : entries[i].children) {
            if (child.name == "file") {
                bakery.report.attempt(child.place, [&] { bakery.addCached(child.get("name"), child.get("key")); });
            } else {
                child.set("_group", child.get("_group", group));
                records.push_back(std::move(child));
            }
        }
    }
    return records;
}

} // namespace baker
