/*
 * Describes contest effects as compile-time values, so that moves with the same effect can share
 * its appeal, its jam and its wording. Nothing here carries an effect out: conditions such as
 * going first or matching a type are told in the text alone, and the two numbers stay fixed. A
 * MoveRecord holds a ContestEffect in its contest field, and ShowMove prints the three parts from
 * there. The texts are views of string literals, which last as long as the program, so copying an
 * effect copies no characters.
 */
#pragma once

#include "moves/move_record.h"

// What moves do in a contest: appeal, jam and description. The panel adds the final period.
namespace contest {

// The values stand in the order appeal, jam, text. The first two have the same type, so swapping
// them would still compile and only show up on the panel. Here the appeal is 4 and the jam is 0,
// and that 0 is shown as a number, not as "--".
inline constexpr ContestEffect Plain{4, 0, "A highly appealing move"};
inline constexpr ContestEffect FollowsPrevious{3, 0, "Points depend on how well the last POKÉMON appealed"};
inline constexpr ContestEffect Exposed{6, 0, "A big appeal, but jams hit the user twice as hard"};
inline constexpr ContestEffect HeavyJamPrevious{1, 4, "Gives the POKÉMON just before the user a bad fright"};
inline constexpr ContestEffect HeavyJamEarlier{1, 3, "Gives every POKÉMON that went earlier a bad fright"};
inline constexpr ContestEffect JamThenRest{4, 4, "Jams all who went earlier, but user skips a turn"};
inline constexpr ContestEffect Finale{8, 0, "Makes a great appeal, but allows no more to the end"};
inline constexpr ContestEffect LightJamEarlier{2, 2, "Gives every POKÉMON that went earlier a small fright"};
inline constexpr ContestEffect JamPrevious{2, 3, "Startles the POKÉMON that appealed before the user"};
inline constexpr ContestEffect JamFavourite{2, 1, "Hits hardest the POKÉMON that the judge is watching"};
inline constexpr ContestEffect RidesCrowd{1, 0, "Earns more points when the audience is more excited"};
inline constexpr ContestEffect SameType{2, 0, "Works well if it's the same type as the one before"};
inline constexpr ContestEffect ExcitesCrowd{1, 0, "An appeal that excites the audience in any CONTEST"};
inline constexpr ContestEffect HalvesEarlier{2, 1, "Takes away half the points of all who went earlier"};
inline constexpr ContestEffect Unshakable{1, 0, "User cannot be startled for the rest of this turn"};
inline constexpr ContestEffect BlocksOneJam{2, 0, "Can avoid being startled by others once"};
inline constexpr ContestEffect Repeatable{3, 0, "Carries no penalty when it is used again"};
inline constexpr ContestEffect Unnerves{2, 0, "Those who go later may be too nervous to appeal"};
inline constexpr ContestEffect CopiesPrevious{1, 0, "Makes the appeal as good as the one before it"};
inline constexpr ContestEffect CopiesEarlier{1, 0, "Earns points from all the appeals made earlier"};
inline constexpr ContestEffect ShufflesOrder{3, 0, "Next turn's appeals are made in a random order"};
inline constexpr ContestEffect DistractsJudge{3, 0, "The judge loses interest in each POKÉMON seen earlier"};
inline constexpr ContestEffect JamSameType{2, 1, "Hits earlier appeals of the same type the hardest"};
inline constexpr ContestEffect FreezesCrowd{3, 0, "Freezes the audience's excitement for this turn"};
// The 1 is what the panel shows for every move with this effect; no number is drawn here.
inline constexpr ContestEffect Random{1, 0, "Earns a random number of points"};
inline constexpr ContestEffect BetterLater{1, 0, "Earns more points the later in the turn it comes"};
inline constexpr ContestEffect BestFirst{2, 0, "The appeal works great if performed first"};
inline constexpr ContestEffect BestLast{2, 0, "Earns bonus points if it comes last in the turn"};
inline constexpr ContestEffect RidesCondition{1, 0, "Earns more points when user's condition is better"};
inline constexpr ContestEffect FirstNextTurn{3, 0, "User gets to appeal first on the next turn"};
inline constexpr ContestEffect LastNextTurn{3, 0, "The next appeal can be made later next turn"};
// The period inside the text belongs to it. Only the last one is left off, or the label would end
// in two.
inline constexpr ContestEffect RaisesCondition{1, 0, "Ups the user's condition.  Helps prevent nervousness"};
inline constexpr ContestEffect ResetsCondition{3, 0, "Resets the condition of all who went earlier"};

} // namespace contest
