#pragma once

#include "tools/baker/art/paint/Library.h"
#include "tools/baker/art/paint/Tracks.h"

#include <variant>

namespace baker {

/// The variables and colours that an element sees, and what else it inherits from the elements around it.
/// A scope must not outlive the one it was made from.
class Scope {
public:
    /// A line around everything that is drawn, painted in a pass of its own beneath it.
    struct Outline {
        double width;
        std::string color;
    };

    /// A use whose children can fill slots, and the use around that one.
    struct Caller {
        const Element* use;
        const Caller* outer;
    };

    struct Inherited {
        Timeline timeline;
        double time = 0;
        int frame = 0;
        std::string state = "wait";
        const Stance* pose = nullptr;
        const Caller* caller = nullptr;
        std::optional<Tones> fill; ///< Unset unless the fill is a plain colour.
        bool filled = true;
        bool stroked = false;
        double strokeWidth = 1;
        std::optional<Outline> outline;
        int depth = 0;
    };

    explicit Scope(Borrower& borrower) : m_borrower(&borrower) {}

    Scope inner() const;

    Borrower& borrower() const { return *m_borrower; }

    void bind(std::string name, std::string value);
    void bind(std::string name, const Tones& tones);

    /// Binds a list such as "cloth:@red size:{w/2}".
    void let(std::string_view list);

    /// Binds those of the list that are still free. The parameters of the symbols further out count as free, so that
    /// two symbols may use the same name.
    void letDefaults(std::string_view list);

    bool isBound(std::string_view name) const { return findBinding(name, false) || findBinding(name, true); }

    /// Calls back once for each value of the element's `for`, or once when it has none.
    void forEach(const Element& element, const std::function<void(Scope&)>& visit) const;

    /// The text with its formulas computed.
    std::string fill(std::string_view text) const;

    /// The text with its formulas computed and each @colour written as #rrggbb.
    std::string resolve(std::string_view text) const;

    /// The tones of "@name", "@name.dark" or "#rrggbb"; none for any other paint.
    std::optional<Tones> findTones(std::string_view paint) const;

    Inherited inherited;

private:
    struct Binding {
        std::string name;
        std::variant<std::string, Tones> value;
        bool isParameter = false;
    };

    Binding readBinding(const std::string& entry) const;
    const Binding* findBinding(std::string_view name, bool isColor) const;

    Borrower* m_borrower;
    const Scope* m_outer = nullptr;
    std::vector<Binding> m_bindings;
};

} // namespace baker
