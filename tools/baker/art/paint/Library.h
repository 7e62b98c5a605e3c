#pragma once

#include "tools/baker/art/paint/Color.h"
#include "tools/baker/support/Bakery.h"
#include "tools/baker/support/Element.h"

namespace baker {

/// Everything that a drawing can name: the palette, the classes, and the definitions, plans and items of all files.
class Library {
public:
    /// A parsed file under art/.
    struct Source {
        std::string file;
        std::string digest;
        Element root;
    };

    /// A name that a file asks for.
    struct Need {
        enum Kind { COLOR, CLASS, DEFINITION, PLAN };

        Kind kind;
        std::string file;
        std::string name;

        auto operator<=>(const Need&) const = default;
    };

    explicit Library(Bakery& bakery);

    const std::vector<Source>& artSources() const { return m_art; }

    /// What the name means to that file, or null. A colour is an element with a base, a dark and a light attribute.
    const Element* find(const Need& need) const;

private:
    void readPalette(Bakery& bakery, const std::string& file);
    void readClasses(const std::string& css, Place place);
    void index(const Element& parent, const std::string& owner, Report& report);
    void add(Need::Kind kind, const std::string& owner, const std::string& name, const Element& element);

    std::vector<Source> m_shared;
    std::vector<Source> m_art;
    std::map<Need, Element> m_styles;
    std::map<Need, const Element*> m_elements;
};

/// Looks names up and remembers them, so that a later bake can tell whether any of them changed.
class Borrower {
public:
    explicit Borrower(const Library& library) : m_library(library) {}

    /// Throws a fault when the name means nothing.
    const Element& borrow(Library::Need need);

    /// The names so far, as lines of text.
    std::string listNeeds() const;

    /// A digest of what such a list of names means now.
    static std::string digestNeeds(const Library& library, const std::string& list);

private:
    const Library& m_library;
    std::mutex m_mutex;
    std::set<Library::Need> m_needs;
};

/// Whether the element is an item that is drawn: a sprite, an animation, an effect or a puppet.
bool isDrawnItem(const Element& element);

} // namespace baker
