/*
 * Bundles the content folder, cache, pack and report that bake steps share. Its helpers resolve
 * names against the content folder and hand a cached file to the pack by key.
 */
#pragma once

#include "tools/baker/support/Cache.h"
#include "tools/baker/support/Pack.h"

namespace baker {

/// What every step of a bake works with.
struct Bakery {
    Path content;
    Cache cache;
    Pack pack;
    Report report;

    Words find(const std::string& folder, std::string_view extension) const
    {
        return findFiles(content, folder, extension);
    }
    std::string read(const std::string& source) const { return readFile(content / source); }
    void addCached(const std::string& name, const std::string& key) { pack.addCopy(name, cache.pathOf(key), key); }
};

} // namespace baker
