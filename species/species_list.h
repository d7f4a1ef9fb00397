/*
 * Sets the one order of species that selections, positions and tables share. PositionOf turns the
 * index of a selection into a position in this order, and FollowsSpeciesList tells whether another
 * table has its rows in the same order. An entry put in the middle moves all later positions up by
 * one, so tables that follow the list need a row at the same place. The numbers in the row
 * comments are written by hand and give the position of the first name in that row. The last row
 * starts at 386 and has four names, so the last position is 389.
 */
#pragma once

#include "tables/table.h"

#include <limits>

// The text of an entry of the drop-down.
using SpeciesKey = std::string_view;

// The place of an entry in the SpeciesList, counted from 1. It is 0 when nothing is selected.
using SpeciesPosition = std::int16_t;

// In national order, so that up to 385 a position is a national number.
// clang-format off
inline constexpr auto SpeciesList = std::to_array<SpeciesKey>({
    /*   1 */ "Bulbasaur", "Ivysaur", "Venusaur", "Charmander", "Charmeleon",
    /*   6 */ "Charizard", "Squirtle", "Wartortle", "Blastoise", "Caterpie",
    /*  11 */ "Metapod", "Butterfree", "Weedle", "Kakuna", "Beedrill",
    /*  16 */ "Pidgey", "Pidgeotto", "Pidgeot", "Rattata", "Raticate",
    /*  21 */ "Spearow", "Fearow", "Ekans", "Arbok", "Pikachu",
    /*  26 */ "Raichu", "Sandshrew", "Sandslash", "Nidoran-F", "Nidorina",
    /*  31 */ "Nidoqueen", "Nidoran-M", "Nidorino", "Nidoking", "Clefairy",
    /*  36 */ "Clefable", "Vulpix", "Ninetales", "Jigglypuff", "Wigglytuff",
    /*  41 */ "Zubat", "Golbat", "Oddish", "Gloom", "Vileplume",
    /*  46 */ "Paras", "Parasect", "Venonat", "Venomoth", "Diglett",
    /*  51 */ "Dugtrio", "Meowth", "Persian", "Psyduck", "Golduck",
    /*  56 */ "Mankey", "Primeape", "Growlithe", "Arcanine", "Poliwag",
    /*  61 */ "Poliwhirl", "Poliwrath", "Abra", "Kadabra", "Alakazam",
    /*  66 */ "Machop", "Machoke", "Machamp", "Bellsprout", "Weepinbell",
    /*  71 */ "Victreebel", "Tentacool", "Tentacruel", "Geodude", "Graveler",
    /*  76 */ "Golem", "Ponyta", "Rapidash", "Slowpoke", "Slowbro",
    /*  81 */ "Magnemite", "Magneton", "Farfetch'd", "Doduo", "Dodrio",
    /*  86 */ "Seel", "Dewgong", "Grimer", "Muk", "Shellder",
    /*  91 */ "Cloyster", "Gastly", "Haunter", "Gengar", "Onix",
    /*  96 */ "Drowzee", "Hypno", "Krabby", "Kingler", "Voltorb",
    /* 101 */ "Electrode", "Exeggcute", "Exeggutor", "Cubone", "Marowak",
    /* 106 */ "Hitmonlee", "Hitmonchan", "Lickitung", "Koffing", "Weezing",
    /* 111 */ "Rhyhorn", "Rhydon", "Chansey", "Tangela", "Kangaskhan",
    /* 116 */ "Horsea", "Seadra", "Goldeen", "Seaking", "Staryu",
    /* 121 */ "Starmie", "Mr. Mime", "Scyther", "Jynx", "Electabuzz",
    /* 126 */ "Magmar", "Pinsir", "Tauros", "Magikarp", "Gyarados",
    /* 131 */ "Lapras", "Ditto", "Eevee", "Vaporeon", "Jolteon",
    /* 136 */ "Flareon", "Porygon", "Omanyte", "Omastar", "Kabuto",
    /* 141 */ "Kabutops", "Aerodactyl", "Snorlax", "Articuno", "Zapdos",
    /* 146 */ "Moltres", "Dratini", "Dragonair", "Dragonite", "Mewtwo",
    /* 151 */ "Mew", "Chikorita", "Bayleef", "Meganium", "Cyndaquil",
    /* 156 */ "Quilava", "Typhlosion", "Totodile", "Croconaw", "Feraligatr",
    /* 161 */ "Sentret", "Furret", "Hoothoot", "Noctowl", "Ledyba",
    /* 166 */ "Ledian", "Spinarak", "Ariados", "Crobat", "Chinchou",
    /* 171 */ "Lanturn", "Pichu", "Cleffa", "Igglybuff", "Togepi",
    /* 176 */ "Togetic", "Natu", "Xatu", "Mareep", "Flaaffy",
    /* 181 */ "Ampharos", "Bellossom", "Marill", "Azumarill", "Sudowoodo",
    /* 186 */ "Politoed", "Hoppip", "Skiploom", "Jumpluff", "Aipom",
    /* 191 */ "Sunkern", "Sunflora", "Yanma", "Wooper", "Quagsire",
    /* 196 */ "Espeon", "Umbreon", "Murkrow", "Slowking", "Misdreavus",
    /* 201 */ "Unown", "Wobbuffet", "Girafarig", "Pineco", "Forretress",
    /* 206 */ "Dunsparce", "Gligar", "Steelix", "Snubbull", "Granbull",
    /* 211 */ "Qwilfish", "Scizor", "Shuckle", "Heracross", "Sneasel",
    /* 216 */ "Teddiursa", "Ursaring", "Slugma", "Magcargo", "Swinub",
    /* 221 */ "Piloswine", "Corsola", "Remoraid", "Octillery", "Delibird",
    /* 226 */ "Mantine", "Skarmory", "Houndour", "Houndoom", "Kingdra",
    /* 231 */ "Phanpy", "Donphan", "Porygon2", "Stantler", "Smeargle",
    /* 236 */ "Tyrogue", "Hitmontop", "Smoochum", "Elekid", "Magby",
    /* 241 */ "Miltank", "Blissey", "Raikou", "Entei", "Suicune",
    /* 246 */ "Larvitar", "Pupitar", "Tyranitar", "Lugia", "Ho-oh",
    /* 251 */ "Celebi", "Treecko", "Grovyle", "Sceptile", "Torchic",
    /* 256 */ "Combusken", "Blaziken", "Mudkip", "Marshtomp", "Swampert",
    /* 261 */ "Poochyena", "Mightyena", "Zigzagoon", "Linoone", "Wurmple",
    /* 266 */ "Silcoon", "Beautifly", "Cascoon", "Dustox", "Lotad",
    /* 271 */ "Lombre", "Ludicolo", "Seedot", "Nuzleaf", "Shiftry",
    /* 276 */ "Taillow", "Swellow", "Wingull", "Pelipper", "Ralts",
    /* 281 */ "Kirlia", "Gardevoir", "Surskit", "Masquerain", "Shroomish",
    /* 286 */ "Breloom", "Slakoth", "Vigoroth", "Slaking", "Nincada",
    /* 291 */ "Ninjask", "Shedinja", "Whismur", "Loudred", "Exploud",
    /* 296 */ "Makuhita", "Hariyama", "Azurill", "Nosepass", "Skitty",
    /* 301 */ "Delcatty", "Sableye", "Mawile", "Aron", "Lairon",
    /* 306 */ "Aggron", "Meditite", "Medicham", "Electrike", "Manectric",
    /* 311 */ "Plusle", "Minun", "Volbeat", "Illumise", "Roselia",
    /* 316 */ "Gulpin", "Swalot", "Carvanha", "Sharpedo", "Wailmer",
    /* 321 */ "Wailord", "Numel", "Camerupt", "Torkoal", "Spoink",
    /* 326 */ "Grumpig", "Spinda", "Trapinch", "Vibrava", "Flygon",
    /* 331 */ "Cacnea", "Cacturne", "Swablu", "Altaria", "Zangoose",
    /* 336 */ "Seviper", "Lunatone", "Solrock", "Barboach", "Whiscash",
    /* 341 */ "Corphish", "Crawdaunt", "Baltoy", "Claydol", "Lileep",
    /* 346 */ "Cradily", "Anorith", "Armaldo", "Feebas", "Milotic",
    /* 351 */ "Castform", "Kecleon", "Shuppet", "Banette", "Duskull",
    /* 356 */ "Dusclops", "Tropius", "Chimecho", "Absol", "Wynaut",
    /* 361 */ "Snorunt", "Glalie", "Spheal", "Sealeo", "Walrein",
    /* 366 */ "Clamperl", "Huntail", "Gorebyss", "Relicanth", "Luvdisc",
    /* 371 */ "Bagon", "Shelgon", "Salamence", "Beldum", "Metang",
    /* 376 */ "Metagross", "Regirock", "Regice", "Registeel", "Latias",
    /* 381 */ "Latios", "Kyogre", "Groudon", "Rayquaza", "Jirachi",
    /* 386 */ "Deoxys (R/S)", "Deoxys (FR)", "Deoxys (LG)", "Deoxys (E)",
});
// clang-format on
static_assert(SpeciesList.size() <= std::numeric_limits<SpeciesPosition>::max());

// Turns an index counted from 0 into a position counted from 1. With no selection the index is -1,
// which gives 0; index 24 gives 25, the position of "Pikachu"; the last index, 388, gives 389. The
// cast to 16 bits loses nothing for an index of the list, because the static_assert above stops
// the build if the list outgrows the type. To read the array by position, rule out 0 first and
// then subtract 1, or the index would fall before the first entry. The four Deoxys entries have
// positions 386 to 389, so there a position does not serve as a national number.
constexpr SpeciesPosition PositionOf(int selectedIndex) {
    return static_cast<SpeciesPosition>(selectedIndex + 1);
}

// Compares the table with the list pair by pair, taking each row's key through KeyOf. The {} keeps
// the default test for equality, and KeyOf comes after it so that it applies to the table and not
// to the list, whose entries already are keys. The result is false for a missing, extra,
// misspelled or moved row: with the first two rows swapped, "Ivysaur" meets "Bulbasaur" and the
// comparison fails. An empty table fails too. A table that passes can be read at position - 1
// without a search. Only the keys are compared, so values put in the wrong row go unnoticed.
constexpr bool FollowsSpeciesList(const auto& table) {
    return std::ranges::equal(table, SpeciesList, {}, KeyOf);
}
