/*
 * Keeps the abilities and their descriptions in one compile-time table and looks a description up
 * by the ability's name. The table has two uses: AbilityDescript searches it, and the Ability type
 * is built on it as a template argument, so its names are written down only once. Renaming a row
 * therefore affects both, and text elsewhere that spells the old name no longer finds its
 * description. The descriptions are display text: percentages and factors such as 1.5 in them are
 * words, and no code here calculates with them.
 */
#pragma once

#include "tables/table.h"

// Each row holds the name first and the description second. The name is the key and has to be
// unique; descriptions may repeat, as those of "Huge Power" and "Pure Power" do. The rows stand in
// alphabetical order of their names, so put a new one in its place, for example between "Damp" and
// "Drizzle". The array's size follows from the rows, so no count needs changing. In UTF-8 the é
// takes two bytes, so "pokémon" has 7 letters but a size() of 8.
inline constexpr auto AbilityCatalogue = std::to_array<Row<std::string_view>>({
    {"Air Lock", "Voids Weather movies (Ex: Sandstorm, Hail, etc)"},
    {"Arena Trap", "Prevents Non Flying and pokémon with Levitate from fleeing"},
    {"Battle Armor", "More Resistance against Critical Hits"},
    {"Blaze", "Added 1.5 of fire type attacks when HP drops below 1/3"},
    {"Chlorophyll", "Doubles speed when Sunny Day or Drought is used"},
    {"Clear Body", "Voids Status moves (EX: Sand Attack, etc)"},
    {"Cloud Nine", "Voids weather effects for all pokémon"},
    {"Color Change", "Changes Type based on the type of move your opponent uses"},
    {"Compound Eyes", "Accuracy + 30%"},
    {"Cute Charm", "30% chance of Attraction on contact"},
    {"Damp", "Voids Pokémon using Selfdestruct and Explosion"},
    {"Drizzle", "Always uses Rain Dance automatically every turn"},
    {"Drought", "Always uses Sunny Day automatically every turn"},
    {"Early Bird", "Fast Awakening when asleep"},
    {"Effect Spore", "Adds Poison, Paralyze, or Sleeping power 10% when attacking"},
    {"Flame Body", "30% chance of Burn on contact"},
    {"Flash Fire", "Voids fire damage from opponent and Up's fire type attacks"},
    {"Forecast", "Changes type based on field weather conditions"},
    {"Guts", "Boosts attack 1.5x when affected with a status condition"},
    {"Huge Power", "Up's attack, but dropped by 1/2 when Skill Swap is used"},
    {"Hustle", "Up's attack power by 1.5, but drops hit ratio to 80%"},
    {"Hyper Cutter", "Voids attacks that lower attack power"},
    {"Illuminate", "Increases wild pokémon appearance when in the 1st slot"},
    {"Immunity", "Voids Poison effect"},
    {"Inner Focus", "Voids Flinching effect"},
    {"Insomnia", "Voids sleep effect"},
    {"Intimidate", "Lowers attack power"},
    {"Keen Eye", "Voids Accuracy down attacks"},
    {"Levitate", "Voids all Ground attack damage"},
    {"Lightning Rod", "Pokémon with ability takes electric attacks in 2 on 2"},
    {"Limber", "Cannot be paralyzed"},
    {"Liquid Ooze", "Damages opponent when HP is drained by opponents attack"},
    {"Magma Armor", "Voids Ice Effect"},
    {"Magnet Pull", "Prevents steel pokémon from fleeing"},
    {"Marvel Scale", "Up's defense by 1.5 with a status condition"},
    {"Minus", "Up's Special attack by 1.5 when Plusle is in battle"},
    {"Natural Cure", "Status Condition is healed when switched out"},
    {"Oblivious", "Prevent the use of move Attract"},
    {"Overgrow", "Added 1.5 of grass type attacks when HP drops below 1/3"},
    {"Own Tempo", "Cannot be confused"},
    {"Pickup", "Occasionally find items after a battle"},
    {"Plus", "Pokémon become stronger on a 2v2 battle with Minun"},
    {"Poison Point", "30% chance of Poison on contact"},
    {"Pressure", "Reduces opponents PP by 2 when attacked"},
    {"Pure Power", "Up's attack, but dropped by 1/2 when Skill Swap is used"},
    {"Rain Dish", "Recovers HP when it's raining on the field"},
    {"Rock Head", "Voids recoil damage"},
    {"Rough Skin", "Damages pokémon when attacked"},
    {"Run Away", "Always flee's from wild pokémon when run is selected"},
    {"Sand Stream", "Always uses sandstorm every turn"},
    {"Sand Veil", "Up's evasion during sandstorms"},
    {"Serene Grace", "Effect percentages double"},
    {"Shadow Tag", "Doesn't allow opponent to flee or change pokémon"},
    {"Shed Skin", "30% Chance of curing a status effect every turn"},
    {"Shell Armor", "Voids Critical Hits"},
    {"Shield Dust", "Voids addition effects of moves"},
    {"Soundproof", "Voids moves that have do do with sound"},
    {"Speed Boost", "Up's speed every turn"},
    {"Static", "30% chance of Paralysis  on contact"},
    {"Stench", "Decreases pokémon encounter ratio when in front slot"},
    {"Sticky Hold", "Voids effects of the move thief and Knock Off"},
    {"Sturdy", "Voids One hit-KO attacks"},
    {"Suction Cups", "Prevents change when opponent uses Roar or Whirlwind"},
    {"Swarm", "Up's Bug Type attacks by 1.5 when HP is at 1/3 of max"},
    {"Swift Swim", "Up's speed by 1/2 when raining"},
    {"Synchronize", "If attacked with Poison, Paralyze, or burn attack, opponent get's the same condition"},
    {"Thick Fat", "Reduces damage of Fire or Ice attacks by 1/2"},
    {"Torrent", "Up's water attacks by 1.5 when HP reaches 1/3 of max"},
    {"Trace", "Recieves same ability as the opponent has"},
    {"Truant", "Pokémon can only attack every other turn"},
    {"Vital Spirit", "Voids sleep condition"},
    {"Volt Absorb", "Restores HP when attacked with an electric attack"},
    {"Water Absorb", "Restores HP when attacked with a water attack"},
    {"Water Veil", "Voids burn condition"},
    {"White Smoke", "Voids lowering pokémon status by opponents attacks"},
    {"Wonder Guard", "Voids all damage except field and critical hit damage"},
});

using Ability = NameIn<AbilityCatalogue>;

namespace Module1 {

// The empty text unless the name is exactly that of an ability.
constexpr std::string_view AbilityDescript(std::string_view name) {
    // Find answers with a pointer, so a name without a row gives null and not an empty
    // description. The pointer must be tested before it is read.
    const std::string_view* description = Find(AbilityCatalogue, name);
    // Returns a view of a string literal in both cases, so the result stays valid after the
    // caller's name is gone. "Levitate" gives "Voids all Ground attack damage", while "levitate"
    // gives "" because the case differs.
    return description != nullptr ? *description : "";
}

} // namespace Module1
