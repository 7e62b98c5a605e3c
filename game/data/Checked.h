#pragma once

#include <cstddef>
#include <iterator>

// Array access by indexes that come from a save, a table or the server, and may therefore be anything.

template <class Array>
constexpr bool isIndexOf(const Array& array, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < std::size(array);
}

template <class Array>
constexpr typename Array::value_type elementOr(const Array& array, int index,
                                               const typename Array::value_type& fallback = {})
{
    return isIndexOf(array, index) ? array[static_cast<std::size_t>(index)] : fallback;
}

/// An index outside the array changes nothing.
template <class Array>
constexpr void setElement(Array& array, int index, const typename Array::value_type& value)
{
    if (isIndexOf(array, index))
        array[static_cast<std::size_t>(index)] = value;
}
