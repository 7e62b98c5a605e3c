#pragma once

#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

namespace baker {

/// A line of a source file, named from the content folder.
struct Place {
    std::string file;
    int line = 0;

    std::string describe() const { return line > 0 ? file + ':' + std::to_string(line) : file; }
    auto operator<=>(const Place&) const = default;
};

/// Something wrong in a source. Code that does not know where it is leaves the place to `within`.
struct Fault : std::runtime_error {
    explicit Fault(const std::string& message, Place where = {}) : runtime_error(message), place(std::move(where)) {}

    Place place;
};

/// Runs a piece of work, and blames the place for any fault that has none yet.
template <typename Work>
auto within(const Place& place, Work&& work)
{
    try {
        return work();
    } catch (Fault& fault) {
        if (fault.place.file.empty())
            fault.place = place;
        throw;
    }
}

/// Collects the faults of a bake from all threads, so that one run shows them all.
class Report {
public:
    explicit Report(bool lenient) : m_lenient(lenient) {}

    void error(const Place& place, const std::string& message);

    /// An error, unless the bake is lenient.
    void brokenReference(const Place& place, const std::string& message);

    /// Runs a piece of work and records the fault that stops it. False when there was one.
    template <typename Work>
    bool attempt(const Place& place, Work&& work)
    {
        try {
            within(place, work);
            return true;
        } catch (const Fault& fault) {
            error(fault.place, fault.what());
            return false;
        }
    }

    bool hasErrors() const { return !m_errors.empty(); }

    /// Prints everything in the order of the sources, the errors last.
    void print(const std::string& folder, bool withWarnings) const;

private:
    using Messages = std::set<std::pair<Place, std::string>>;

    bool m_lenient;
    std::mutex m_mutex;
    Messages m_errors;
    Messages m_warnings;
};

} // namespace baker
