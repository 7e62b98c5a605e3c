#pragma once

#include "engine/core/qnTypes.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

/// A command for an object: item 0 is the command code, and the items after it are its arguments.
///
/// A receiver reads each item with the getter of the type that the command puts there. Any other getter, like an index
/// past the end, gives zero or the empty text.
class qnMessage {
public:
    qnMessage() = default;

    /// `code` is an int or an enumerator.
    template <typename Code, typename... Arguments>
    requires std::is_enum_v<Code> || std::is_same_v<Code, int>
    explicit qnMessage(Code code, const Arguments&... arguments)
    {
        m_items.reserve(1 + sizeof...(arguments));
        addMessage(code);
        (addMessage(arguments), ...);
    }

    void addMessage(std::string text) { m_items.emplace_back(std::move(text)); }
    void addMessage(float value) { m_items.emplace_back(value); }
    void addMessage(int value) { m_items.emplace_back(value); }
    void addMessage(std::int64_t value) { m_items.emplace_back(value); }
    /// Shares the 64-bit slot on platforms where it is a type of its own.
    void addMessage(std::same_as<long long> auto value) { addMessage(static_cast<std::int64_t>(value)); }
    /// Not owned.
    void addMessage(void* pointer) { m_items.emplace_back(pointer); }
    void addMessage(CVector2<float> value) { m_items.emplace_back(value); }

    /// An enumerator travels as an int.
    template <typename Enum>
    requires std::is_enum_v<Enum>
    void addMessage(Enum value) { addMessage(static_cast<int>(value)); }

    std::string getMessageString(std::size_t index) const { return get<std::string>(index); }
    float getMessageFloat(std::size_t index) const { return get<float>(index); }
    int getMessageInt(std::size_t index) const { return get<int>(index); }
    std::int64_t getMessageLong(std::size_t index) const { return get<std::int64_t>(index); }
    void* getMessagePointer(std::size_t index) const { return get<void*>(index); }
    CVector2<float> getMessageVector2f(std::size_t index) const { return get<CVector2<float>>(index); }

    template <typename Enum>
    Enum getMessageEnum(std::size_t index) const
    {
        return static_cast<Enum>(getMessageInt(index));
    }

private:
    using Item = std::variant<std::string, float, int, std::int64_t, void*, CVector2<float>>;

    template <typename T>
    T get(std::size_t index) const
    {
        const T* value = index < m_items.size() ? std::get_if<T>(&m_items[index]) : nullptr;
        return value ? *value : T{};
    }

    std::vector<Item> m_items;
};
