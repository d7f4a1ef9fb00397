#pragma once

#include "learnsets/machines.h"

#include <string>

// The character, counted from 1, at which the move's name starts in each kind of entry text.
inline constexpr std::size_t LevelEntryKeyStart = 12;
inline constexpr std::size_t MachineEntryKeyStart = 6;
inline constexpr std::size_t NameEntryKeyStart = 1;

// The empty text if the entry is too short.
constexpr MoveKey CutMoveKey(std::string_view entry, std::size_t start) {
    return entry.substr(std::min(start - 1, entry.size()));
}

inline std::string TwoDigits(int number) {
    return {static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10)};
}

// The level of a move that the entry has from the start, or from before it evolved. It shows as "--".
inline constexpr int Known = 0;

// "Level 04 - Growl"
class LevelEntry {
public:
    constexpr LevelEntry() = default;
    constexpr LevelEntry(int level, NameEntry move) : level_(static_cast<std::uint8_t>(level)), move_(move) {
        Require(level == Known || (level >= 3 && level <= 99), "a level is Known, or from 3 to 99");
    }

    std::string Text() const {
        return "Level " + (level_ == Known ? "--" : TwoDigits(level_)) + " - " + std::string(move_.Text());
    }

private:
    std::uint8_t level_ = Known;
    NameEntry move_;
};

// "06 - Toxic". Only the move is written in a row, so it cannot stand under a wrong number.
template <const auto& Machines>
class MachineEntry {
public:
    constexpr MachineEntry() = default;
    constexpr MachineEntry(const char* move) {
        const auto machine = std::ranges::find(Machines, NameEntry(move));
        Require(machine != Machines.end(), "no machine of this kind teaches the move");
        index_ = static_cast<std::uint8_t>(machine - Machines.begin());
    }

    std::string Text() const { return TwoDigits(index_ + 1) + " - " + std::string(Machines[index_].Text()); }

private:
    std::uint8_t index_ = 0;
};

// The only row of a list that has no move.
inline constexpr std::string_view NoneEntry = "None";
