#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>

// Every table is a constant expression, so a rule that one of its rows breaks stops the build.
constexpr void Require(bool holds, const char* rule) {
    if (!holds) {
        throw std::invalid_argument(rule);
    }
}

template <class Record>
struct Row {
    std::string_view key;
    Record record;
};

// A table holds rows, or bare names.
inline constexpr struct {
    constexpr std::string_view operator()(std::string_view name) const { return name; }
    template <class Record>
    constexpr std::string_view operator()(const Row<Record>& row) const {
        return row.key;
    }
} KeyOf;

// The record under exactly this key, or null.
template <class Record, std::size_t Size>
constexpr const Record* Find(const std::array<Row<Record>, Size>& table, std::string_view key) {
    const auto row = std::ranges::find(table, key, KeyOf);
    return row == table.end() ? nullptr : &row->record;
}

// Strictly, so no key stands twice.
constexpr bool KeysAscend(const auto& table) {
    return std::ranges::adjacent_find(table, std::greater_equal{}, KeyOf) == table.end();
}

// A name that another table must know. It is written as text, checked while compiling and kept as a row number.
template <const auto& Table>
class NameIn {
    static_assert(KeysAscend(Table), "the keys must stand once each, in the order of their character codes");

public:
    constexpr NameIn() = default;
    constexpr NameIn(const char* name) {
        const auto row = std::ranges::lower_bound(Table, std::string_view(name), {}, KeyOf);
        Require(row != Table.end() && KeyOf(*row) == name, "unknown name");
        row_ = static_cast<std::uint16_t>(row - Table.begin());
    }

    constexpr std::string_view Text() const { return KeyOf(Table[row_]); }
    constexpr bool operator==(const NameIn&) const = default;

private:
    std::uint16_t row_ = 0;
};

// An absent name shows as the empty text.
template <const auto& Table>
constexpr std::string_view TextOf(const std::optional<NameIn<Table>>& name) {
    return name ? name->Text() : "";
}
