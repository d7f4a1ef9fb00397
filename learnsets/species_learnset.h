#pragma once

#include "learnsets/entries.h"

#include <concepts>
#include <initializer_list>

// Written in place of a list of moves.
inline constexpr struct NoMoves {
} None;

// One move list: a fixed number of slots, of which the filled ones come first.
template <class Entry, std::size_t Slots>
class SlotList {
public:
    static constexpr std::size_t Capacity = Slots;

    constexpr SlotList(NoMoves /*none*/) {
        static_assert(!std::same_as<Entry, LevelEntry>, "every entry has a level-up move");
    }

    constexpr SlotList(std::initializer_list<Entry> entries) : filled_(static_cast<std::uint8_t>(entries.size())) {
        Require(entries.size() > 0, "a list without moves is written None");
        Require(entries.size() <= Capacity, "more moves than the list has slots");
        std::ranges::copy(entries, entries_.begin());
    }

    // The empty text for an empty slot.
    std::string Text(std::size_t slot) const {
        if (slot < filled_) {
            return std::string(entries_[slot].Text());
        }
        return std::string(slot == 0 ? NoneEntry : "");
    }

private:
    std::array<Entry, Slots> entries_{};
    std::uint8_t filled_ = 0;
};

// Each list is shown in the order in which it is written.
struct SpeciesLearnset {
    SlotList<LevelEntry, 25> level;
    SlotList<NameEntry, 25> egg;
    SlotList<NameEntry, 25> tutor;
    SlotList<NameEntry, 15> emerald;
    SlotList<MachineEntry<TechnicalMachines>, 50> tm;
    SlotList<MachineEntry<HiddenMachines>, 9> hm;
};
