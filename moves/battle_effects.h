/*
 * Holds the wording for what moves do in battle, as constants to be picked by name. Effects that
 * several moves can share come first and are named after the effect; those of a single move follow
 * and are named after the move. Nothing is calculated here: a number in a text is only part of the
 * words, so changing it alters what is read and nothing else. Each constant is a view of a string
 * literal, which lasts as long as the program, so copying a Text copies no characters.
 */
#pragma once

#include <string_view>

// What moves do in battle. Each text is shown as it stands, and must fit five lines of its label.
namespace battle {

using Text = std::string_view;

// Ways of attacking.
inline constexpr Text Plain = "No effect.";
// Thunder promises this only in rain, and VitalThrow joins it to a late place in the turn, so both
// have their own texts.
inline constexpr Text NeverMisses = "If opponent is on screen, hits without fail.";
inline constexpr Text HighCritical = "Has a high critical hit ratio.";
// "Ordinary moves" is the yardstick for turn order in these texts: FakeOut also strikes ahead of
// them, while FocusPunch, Revenge and VitalThrow go after them.
inline constexpr Text StrikesFirst = "Strikes ahead of ordinary moves.";
// A hit for 60 gives the user 30 back. DreamEater states the same half, but with a condition on
// the opponent.
inline constexpr Text Drain = "User recovers half damage dealt.";
inline constexpr Text HitsTwice = "Hits twice in one turn.";
inline constexpr Text HitsTwoToFive = "Hits 2 to 5 times in one turn.";
inline constexpr Text Recharge = "User must spend the next turn recharging.";
inline constexpr Text Rampage = "Attacks for 2 to 3 turns without stopping, then user becomes confused.";
// Doubling with each hit makes the fifth 16 times as strong as the first: a power of 30 would go
// 30, 60, 120, 240, 480.
inline constexpr Text Rolling = "Attacks for 5 turns without stopping.  Power doubles with each hit.";
inline constexpr Text Binds = "Traps opponent for 2 to 5 turns.";
inline constexpr Text NoEscape = "Opponent can no longer switch out or flee.";
// The É takes two bytes in UTF-8, so the size() of such a text is larger than the number of
// characters on screen.
inline constexpr Text ForcesSwitch = "Goes last, and forces the opposing POKÉMON to switch out.";
// The share is taken from the damage dealt, not from the user's HP: 80 dealt costs the user 20.
// Struggle repeats this sentence, so a new wording belongs in both.
inline constexpr Text RecoilQuarter = "User is dealt recoil damage equal to 1/4 damage dealt to opponent.";
// Differs from RecoilQuarter only in the fraction: 90 dealt costs the user 30.
inline constexpr Text RecoilThird = "User is dealt recoil damage equal to 1/3 damage dealt to opponent.";
inline constexpr Text CrashOnMiss = "If the attack misses, user crashes and takes damage.";
inline constexpr Text UserFaints = "Attack deals double damage. User faints.";
inline constexpr Text OneHitKnockout = "Knocks out opponent in one hit.";
inline constexpr Text Delayed = "The attack strikes two turns after it is used.";
inline constexpr Text StealsItem = "Takes opponent's held item, if user is not holding one.";
// A user at level 50 deals 50. Psywave varies around the same figure.
inline constexpr Text LevelDamage = "Always deals damage equal to user's level.";
// The opposite of WeakerWhenHurt. The names differ in one word, so take care which one a move
// gets.
inline constexpr Text StrongerWhenHurt = "The less HP user has left, the greater the power, from 20 up to 200.";
inline constexpr Text WeakerWhenHurt = "The less HP user has left, the lower the power.";
// Covers two effects in one text: the evasion no longer counts, and a Ghost type can be hit by
// moves of two more types.
inline constexpr Text Identifies =
    "Opponent's EVASION is ignored, and Normal and Fighting moves can hit it even if it is a Ghost type POKÉMON.";
inline constexpr Text TakesAim = "User's next move hits without fail.";

// Healing.
inline constexpr Text HealsHalf = "User recovers 1/2 of its maximum HP.";
// With a maximum of 240, the user recovers 120 in plain weather, 160 in sunshine and 60 in other
// weather.
inline constexpr Text HealsByWeather =
    "User recovers 1/2 of its maximum HP: 2/3 in sunshine, but only 1/4 in any other weather.";
// Reaches the whole party, while Refresh cures only the user and names just three conditions.
inline constexpr Text CuresParty = "Cures the status conditions of every Pokémon in user's party.";

// Status conditions. A number is the chance in percent.
inline constexpr Text Burn10 = "Has a 10% chance of burning opponent.";
// A name without a number marks a text that states no chance, as opposed to Confuse10 and
// Confuse20.
inline constexpr Text Confuse = "Confuses opponent.";
inline constexpr Text Confuse10 = "Has a 10% chance of confusing opponent.";
inline constexpr Text Confuse20 = "Has a 20% chance of confusing opponent.";
inline constexpr Text Flinch10 = "Has a 10% chance of making opponent flinch.";
inline constexpr Text Flinch30 = "Has a 30% chance of making opponent flinch.";
inline constexpr Text Freeze10 = "Has a 10% chance of freezing opponent";
inline constexpr Text Paralyze = "Paralyzes opponent";
inline constexpr Text Paralyze10 = "Has a 10% chance of paralyzing opponent.";
inline constexpr Text Paralyze30 = "Has a 30% chance of paralyzing opponent.";
inline constexpr Text Poison = "Poisons opponent.";
inline constexpr Text Poison30 = "Has a 30% chance of poisoning opponent";
inline constexpr Text Sleep = "Puts opponent to sleep.";

// Stat stages.
inline constexpr Text AllStatsUp10 = "Has a 10% chance of raising user's ATTACK, DEFENSE, SPECIAL ATTACK, SPECIAL "
                                     "DEFENSE and SPEED abilities each up one stage.";
inline constexpr Text AttackUp = "Raises user's ATTACK ability up one stage.";
inline constexpr Text DefenseUp = "Raises user's DEFENSE ability up one stage.";
// "Twice" in a name means two stages from one use, not two uses.
inline constexpr Text DefenseUpTwice = "Raises user's DEFENSE ability up two stages.";
inline constexpr Text EvasionUp = "Raises user's EVASION ability up one stage.";
inline constexpr Text AccuracyDown = "Lowers opponent's ACCURACY ability down one stage.";
inline constexpr Text AttackDownTwice = "Lowers opponent's ATTACK ability down two stages.";
inline constexpr Text DefenseDown = "Lowers opponent's DEFENSE ability down one stage.";
// The number is the chance here too. Other chances of the same drop stand under move names: Acid
// has 10% and IronTail 30%.
inline constexpr Text DefenseDown50 = "Has a 50% chance of lowering opponent's DEFENSE ability down one stage.";
inline constexpr Text SpecialDefenseDown20 =
    "Has a 20% chance of lowering opponent's SPECIAL DEFENSE ability down one stage.";
inline constexpr Text SpeedDown10 = "Has a 10% chance of lowering opponent's SPEED ability down one stage.";
// The 100 in the name stands for certainty, so the text gives no percentage and says "Also"
// instead.
inline constexpr Text SpeedDown100 = "Also lowers opponent's SPEED ability down one stage.";
inline constexpr Text SpeedDownTwice = "Lowers opponent's SPEED ability down two stages.";
// The drop comes after the attack, so by this wording it weakens later moves and not the one that
// causes it.
inline constexpr Text SpendsSpecialAttack = "After the attack, lowers user's SPECIAL ATTACK ability down two stages.";

// Effects of a single move, under its name.
inline constexpr Text Acid = "Has a 10% chance of lowering opponent's DEFENSE ability down one stage.";
// Two stages up, the mirror image of SpeedDownTwice; DragonDance raises the same ability by just
// one, along with ATTACK.
inline constexpr Text Agility = "Raises user's SPEED ability up two stages.";
// Raises one ability by two stages, where CalmMind and CosmicPower raise it by one together with a
// second ability.
inline constexpr Text Amnesia = "Raises user's SPECIAL DEFENSE ability up two stages.";
inline constexpr Text Assist = "Uses a move picked at random from the other Pokémon in user's party.";
inline constexpr Text Attract =
    "Makes an opponent of the opposite gender fall in love, which may keep it from attacking.";
inline constexpr Text AuroraBeam = "Has a 10% chance of lowering opponent's ATTACK ability down one stage.";
// Passes the changes on, whereas Haze clears them for both sides and PsychUp copies the
// opponent's.
inline constexpr Text BatonPass = "User switches out and passes its stat changes on to the POKÉMON that replaces it.";
inline constexpr Text BeatUp = "Hits once for each healthy Pokémon in user's party.";
// The price is half the maximum, not half of what is left: with a maximum of 200 it is 100.
inline constexpr Text BellyDrum =
    "User gives up 1/2 of its maximum HP to raise its ATTACK ability to the highest stage.";
// Damage of 30 on one turn and 20 on the next comes back as 100.
inline constexpr Text Bide = "User waits for 2 turns, then deals back double the damage it took.";
// Says in one sentence what HighCritical and Burn10 say apart, so a change to either wording may
// belong here too.
inline constexpr Text BlazeKick = "Has a high critical hit ratio and a 10% chance of burning opponent.";
// Gust, SkyUppercut and Twister mention this move by name, together with Fly.
inline constexpr Text Bounce =
    "User springs up on the first turn and attacks on the second. Has a 30% chance of paralyzing opponent.";
// The two moves it names have their own texts, LightScreen and Reflect, which tell what protection
// is lost.
inline constexpr Text BrickBreak = "Removes Reflect and Light Screen from opponent's side.";
inline constexpr Text BulkUp = "Raises user's ATTACK and DEFENSE abilities each up one stage.";
inline constexpr Text CalmMind = "Raises user's SPECIAL ATTACK and SPECIAL DEFENSE abilities each up one stage.";
inline constexpr Text Camouflage = "Changes user's type to match the terrain.";
inline constexpr Text Charge = "Doubles the power of an Electric move that user makes on the next turn.";
inline constexpr Text Conversion = "Changes user's type to the type of one of its moves.";
// The 2 belongs to the name of the move. It isn't a chance, unlike the numbers in the group of
// status conditions.
inline constexpr Text Conversion2 = "Changes user's type to one that resists the last attack that hit it.";
inline constexpr Text CosmicPower = "Raises user's DEFENSE and SPECIAL DEFENSE abilities each up one stage.";
// A physical hit of 45 is paid back as 90. MirrorCoat is the counterpart for special attacks, and
// the two must not be swapped.
inline constexpr Text Counter =
    "Goes last, and deals back double the damage of a physical attack that hit user this turn.";
// The longest text in the namespace, so the first to check against the five-line limit after a
// change of font or label width. It describes two different effects, chosen by the type of the
// user.
inline constexpr Text Curse = "Raises ATTACK and DEFENSE abilities each up one stage. Lowers SPEED ability down one "
                              "stage. Exception: If a Ghost type POKÉMON uses this, it will drain 1/2 of their hit "
                              "points and curse the opponent, who will then lose 1/4 of their HP each turn.";
// Has the same trigger as Grudge, but a different price: here the attacker faints, there its move
// loses its PP.
inline constexpr Text DestinyBond = "If user is knocked out before its next move, the attacker faints too.";
// Protect describes the same effect in its own constant, so an edit to one leaves the other as it
// is.
inline constexpr Text Detect = "Goes first, and shields user from attacks this turn. May fail if used repeatedly.";
// Earthquake and Magnitude refer to this move by name.
inline constexpr Text Dig = "User burrows underground on the first turn and attacks on the second.";
inline constexpr Text Disable = "Opponent cannot use its last move for 2 to 5 turns.";
// Surf refers to this move by name.
inline constexpr Text Dive = "User dives underwater on the first turn and attacks on the second.";
inline constexpr Text DragonDance = "Raises user's ATTACK and SPEED abilities each up one stage.";
// A fixed amount of HP, not a power, so the text names no stat. Sonicboom is worded alike with 20.
inline constexpr Text DragonRage = "Always deals 40 HP of damage.";
inline constexpr Text DreamEater = "Only works on a sleeping opponent. User recovers half damage dealt.";
inline constexpr Text Dynamicpunch = "Always confuses opponent when it hits.";
inline constexpr Text Earthquake = "Deals double damage to an opponent that is using Dig.";
inline constexpr Text Encore = "Opponent must repeat its last move for 3 to 6 turns.";
// With the user at 35 HP and the opponent at 120, the opponent drops to 35.
inline constexpr Text Endeavor = "Cuts opponent's HP down to equal user's HP.";
// Here the user keeps the last HP; in FalseSwipe it is the opponent.
inline constexpr Text Endure = "Ensures that opponent's next attack will leave user with at least 1 HP.";
inline constexpr Text Facade = "Power doubles while user is burned, paralyzed or poisoned.";
inline constexpr Text FakeOut =
    "Strikes ahead of ordinary moves and makes opponent flinch. Only works on user's first turn in battle.";
// Two spaces after a full stop, here and in some other texts, are part of the literal and are not
// collapsed in this header.
inline constexpr Text FakeTears = "User pretends to cry.  Lowers opponent's SPECIAL DEFENSE ability down two stages.";
inline constexpr Text FalseSwipe = "Always leaves opponent with at least 1 HP.";
inline constexpr Text FlameWheel = "Has a 10% chance of burning opponent. Thaws user if it is frozen.";
inline constexpr Text Flatter = "Confuses opponent, but raises its SPECIAL ATTACK ability up one stage.";
inline constexpr Text Fly = "User flies up on the first turn and attacks on the second.";
// Raises the ratio of the user, while HighCritical speaks of a single move's own ratio.
inline constexpr Text FocusEnergy = "Raises user's critical hit ratio.";
inline constexpr Text FocusPunch = "Goes after ordinary moves, and fails if user is hit before it attacks.";
inline constexpr Text FollowMe = "Goes first, and draws opponents' attacks to user for this turn.";
// The mirror image of Return, which grows with happiness instead.
inline constexpr Text Frustration = "Power is greater when Pokémon is unhappy, up to 102.";
// From a power of 40, hits in a row would give 80 and 160, and then stay at 160.
inline constexpr Text FuryCutter = "Power doubles with each hit in a row, up to 160.";
inline constexpr Text Growl = "Lowers opponent's ATTACK ability down one stage.";
inline constexpr Text Growth = "Raises user's SPECIAL ATTACK ability up one stage.";
inline constexpr Text Grudge = "If user is knocked out before its next move, the move that did it loses all its PP.";
inline constexpr Text Gust = "Deals double damage to an opponent that is using Fly or Bounce.";
// With a maximum of 160 HP, the loss is 10 each turn. Sandstorm takes the same fraction but
// exempts three types instead of one.
inline constexpr Text Hail =
    "Hail falls for 5 turns. Every POKÉMON that is not Ice type loses 1/16 of its maximum HP each turn.";
inline constexpr Text Haze = "Resets the stat changes of every POKÉMON in battle.";
// A partner's move with a power of 80 counts as 120.
inline constexpr Text HelpingHand = "Goes first, and multiplies the power of partner's move by 1.5 this turn.";
inline constexpr Text HiddenPower = "Type and power (30 to 70) depend on user's individual values.";
inline constexpr Text Imprison = "Opponents cannot use any move that user also knows.";
// With a maximum of 160, the user gains 10 each turn; the price is that it has to stay in.
inline constexpr Text Ingrain = "User recovers 1/16 of its maximum HP each turn, but can no longer switch out.";
inline constexpr Text IronTail = "Has a 30% chance of lowering opponent's DEFENSE ability down one stage.";
inline constexpr Text KnockOff = "Knocks away opponent's held item.  It cannot be used for the rest of the battle.";
// Both amounts follow the opponent's maximum, not the user's: a maximum of 160 moves 20 HP each
// turn. RapidSpin names this move among those it clears.
inline constexpr Text LeechSeed = "Each turn, opponent loses 1/8 of its maximum HP and user recovers that much.";
// The pair to Reflect: this one is for special attacks, that one for physical attacks. BrickBreak
// removes both.
inline constexpr Text LightScreen = "Halves the damage that user's side takes from special attacks for 5 turns.";
inline constexpr Text LowKick = "The heavier the opponent, the greater the power.";
inline constexpr Text LusterPurge = "Has a 50% chance of lowering opponent's SPECIAL DEFENSE ability down one stage.";
inline constexpr Text MagicCoat = "Goes first, and reflects status moves back at the attacker for this turn.";
inline constexpr Text Magnitude =
    "Power is random, from 10 to 150. Deals double damage to an opponent that is using Dig.";
inline constexpr Text Memento =
    "Lowers opponent's ATTACK and SPECIAL ATTACK abilities each down two stages. User faints.";
inline constexpr Text MetalClaw = "Has a 10% chance of raising user's ATTACK ability up one stage.";
inline constexpr Text MetalSound = "Lowers opponent's SPECIAL DEFENSE ability down two stages.";
// The same raise as in MetalClaw, at 20% instead of 10%.
inline constexpr Text MeteorMash = "Has a 20% chance of raising user's ATTACK ability up one stage.";
inline constexpr Text Metronome = "Uses a move picked at random.";
inline constexpr Text Mimic = "Copies opponent's last move until user switches out.";
inline constexpr Text MirrorCoat =
    "Goes last, and deals back double the damage of a special attack that hit user this turn.";
inline constexpr Text MirrorMove = "Uses the last move that was aimed at user.";
inline constexpr Text Mist = "Opponents cannot lower the stats of user's side for 5 turns.";
inline constexpr Text MistBall = "Has a 50% chance of lowering opponent's SPECIAL ATTACK ability down one stage.";
// The pair to WaterSport, which does the same to Fire moves.
inline constexpr Text MudSport = "Halves the power of Electric moves while user stays in battle.";
inline constexpr Text MudSlap = "Also lowers opponent's ACCURACY ability down one stage.";
inline constexpr Text MuddyWater = "Has a 30% chance of lowering opponent's ACCURACY ability down one stage.";
inline constexpr Text NaturePower = "Turns into another move that depends on the terrain.";
// With a maximum of 200, the loss is 50 a turn, so four turns take the full amount if the opponent
// stays asleep.
inline constexpr Text Nightmare = "A sleeping opponent loses 1/4 of its maximum HP each turn.";
inline constexpr Text Octazooka = "Has a 50% chance of lowering opponent's ACCURACY ability down one stage.";
// 30 and 90 HP make 120, so each side ends with 60.
inline constexpr Text PainSplit = "Adds user's HP to opponent's HP and shares the total equally.";
inline constexpr Text PayDay = "Earns extra money after the battle.";
inline constexpr Text PerishSong = "Every POKÉMON in battle faints in 3 turns unless it switches out.";
// "Badly" sets this apart from the Poison texts above; Toxic uses the same word without a chance.
inline constexpr Text PoisonFang = "Has a 30% chance of badly poisoning opponent.";
inline constexpr Text PoisonTail = "Has a high critical hit ratio.  Has a 10% chance of poisoning opponent.";
// The healing goes to the opponent, not to the user: with a maximum of 200, it gets 50 back.
inline constexpr Text Present =
    "At random, either attacks with a power of 40, 80 or 120, or restores 1/4 of opponent's maximum HP.";
inline constexpr Text Protect = "Goes first, and shields user from attacks this turn.  May fail if used repeatedly.";
inline constexpr Text PsychUp = "Copies opponent's stat changes to user.";
inline constexpr Text Psychic = "Has a 10% chance of lowering opponent's SPECIAL DEFENSE ability down one stage.";
// At level 50 the damage lies between 25 and 75.
inline constexpr Text Psywave = "Deals random damage, from 0.5 to 1.5 times user's level.";
inline constexpr Text Pursuit = "Deals double damage to an opponent that is switching out.";
inline constexpr Text Rage = "Raises user's ATTACK ability up one stage each time user is hit while using it.";
// The reverse of SunnyDay: the strengthened and the weakened type trade places.
inline constexpr Text RainDance = "Rain falls for 5 turns, strengthening Water moves and weakening Fire moves.";
inline constexpr Text RapidSpin = "Frees user from trapping attacks and Leech Seed, and clears Spikes from its side.";
inline constexpr Text RazorWind = "User prepares on the first turn and attacks on the second.";
// Speaks of an item that was used up, which is not the case of KnockOff, where the item is knocked
// away.
inline constexpr Text Recycle = "Restores the held item that user has used up.";
inline constexpr Text Reflect = "Halves the damage that user's side takes from physical attacks for 5 turns.";
inline constexpr Text Refresh = "Cures user of burn, paralysis or poison.";
inline constexpr Text Rest = "User recovers all its HP, is cured of its status condition, and sleeps for 2 turns.";
inline constexpr Text Return = "Power is greater when Pokémon is happy";
inline constexpr Text Revenge = "Goes after ordinary moves. Power doubles if user was hit this turn.";
inline constexpr Text RolePlay = "User copies opponent's ability.";
inline constexpr Text SacredFire = "Has a 50% chance of burning opponent.  Thaws user if it is frozen.";
inline constexpr Text Safeguard = "Protects user's side from status conditions for 5 turns.";
// Adjacent literals are joined without a separator, so the space before the closing quote is
// needed to keep "type" and "loses" apart.
inline constexpr Text Sandstorm = "A sandstorm blows for 5 turns. Every POKÉMON that is not Rock, Ground or Steel type "
                                  "loses 1/16 of its maximum HP each turn.";
inline constexpr Text Screech = "Lowers opponent's DEFENSE ability down two stages.";
inline constexpr Text SecretPower = "Has a 30% chance of an added effect that depends on the terrain.";
inline constexpr Text SheerCold = "Chills opponent to the bone.  Knocks it out in one hit.";
inline constexpr Text Sketch = "Permanently copies opponent's last move.";
inline constexpr Text SkillSwap = "User and opponent exchange abilities.";
inline constexpr Text SkullBash =
    "Raises user's DEFENSE ability up one stage on the first turn and attacks on the second.";
inline constexpr Text SkyAttack = "User prepares on the first turn and attacks on the second. Has a high critical hit "
                                  "ratio and a 30% chance of making opponent flinch.";
inline constexpr Text SkyUppercut = "Can hit an opponent that is using Fly or Bounce.";
inline constexpr Text SleepTalk = "Only works while user is asleep. Uses one of user's other moves at random.";
// A power of 60 counts as 120 against a paralyzed opponent, but the cure means that a second use
// finds no paralysis to double it.
inline constexpr Text Smellingsalt = "Deals double damage to a paralyzed opponent, but cures its paralysis.";
inline constexpr Text Smog = "Has a 40% chance of poisoning opponent";
inline constexpr Text Snatch =
    "Goes first, and steals the effect of a status move that another uses on itself this turn";
inline constexpr Text Snore = "Only works while user is asleep. Has a 30% chance of making opponent flinch.";
// The shortcut depends on sunshine, which SunnyDay brings for 5 turns.
inline constexpr Text Solarbeam =
    "User gathers light on the first turn and attacks on the second. In sunshine, attacks at once.";
inline constexpr Text Sonicboom = "Always deals 20 HP of damage.";
inline constexpr Text Spikes =
    "Hurts each opposing POKÉMON that switches in, unless it is off the ground. Can be laid up to 3 times.";
// Stockpile stores up to 3 charges, so the power is 100, 200 or 300. If that limit is reworded,
// this text and Swallow need to agree with it.
inline constexpr Text SpitUp = "Uses up the charges stored by Stockpile, with a power of 100 for each.";
inline constexpr Text Spite = "Opponent's last move loses 2 to 5 PP.";
inline constexpr Text SteelWing = "Has a 10% chance of raising user's DEFENSE ability up one stage.";
inline constexpr Text Stockpile = "Stores a charge for Spit Up or Swallow, up to 3 charges.";
inline constexpr Text StringShot = "Lowers opponent's SPEED ability down one stage.";
// Ends with the sentence of RecoilQuarter and puts the condition for its use in front.
inline constexpr Text Struggle =
    "Used when user runs out of PP. User is dealt recoil damage equal to 1/4 damage dealt to opponent.";
// With a maximum of 200, the decoy costs the user 50 HP.
inline constexpr Text Substitute = "User gives up 1/4 of its maximum HP to make a decoy that takes hits in its place.";
inline constexpr Text SunnyDay = "The sun shines for 5 turns, strengthening Fire moves and weakening Water moves.";
// Works on the HP that remain, so each use takes less: 80 falls to 40, and then to 20.
inline constexpr Text SuperFang = "Cuts opponent's remaining HP in half.";
inline constexpr Text Superpower = "After the attack, lowers user's ATTACK and DEFENSE abilities each down one stage.";
inline constexpr Text Surf = "Deals double damage to an opponent that is using Dive.";
inline constexpr Text Swagger = "Confuses opponent, but raises its ATTACK ability up two stages.";
// With a maximum of 200, one charge restores 50, two restore 100 and three restore 200.
inline constexpr Text Swallow = "Uses up the charges stored by Stockpile. User recovers 1/4 of its maximum HP for one "
                                "charge, 1/2 for two, and all for three.";
inline constexpr Text SweetScent = "Lowers opponent's EVASION ability down one stage.";
inline constexpr Text SwordsDance = "Raises user's ATTACK ability up two stages.";
inline constexpr Text TailGlow = "Raises user's SPECIAL ATTACK ability up two stages.";
inline constexpr Text Taunt = "Opponent can only use damaging moves for 2 turns";
inline constexpr Text Teleport = "User flees from a wild battle.";
inline constexpr Text Thunder = "Has a 30% chance of paralyzing opponent.  Never misses in rain.";
inline constexpr Text ThunderWave = "Paralyzes opponent.";
inline constexpr Text Tickle = "Lowers opponent's ATTACK and DEFENSE abilities each down one stage.";
inline constexpr Text Torment = "Opponent cannot use the same move twice in a row.";
inline constexpr Text Toxic = "Badly poisons opponent.";
inline constexpr Text Transform = "User turns into a copy of opponent.";
// The 20% is stated once for the three conditions together, not for each.
inline constexpr Text TriAttack = "Has a 20% chance of burning, freezing or paralyzing opponent.";
inline constexpr Text Trick = "User and opponent exchange held items.";
inline constexpr Text TripleKick = "Hits up to 3 times, harder each time, and stops at the first miss.";
inline constexpr Text Twineedle = "Hits twice in one turn. Has a 20% chance of poisoning opponent.";
// A power of 40 counts as 80 while the opponent is in the air with one of the two moves named.
inline constexpr Text Twister =
    "Has a 20% chance of making opponent flinch. Deals double damage to an opponent that is using Fly or Bounce.";
inline constexpr Text Uproar = "Attacks for 2 to 5 turns without stopping. No POKÉMON can sleep in that time.";
inline constexpr Text VitalThrow = "Goes after ordinary moves, but hits without fail.";
inline constexpr Text WaterSport = "Halves the power of Fire moves while user stays in battle.";
// In rain, for example, a power of 50 counts as 100.
inline constexpr Text WeatherBall = "In any weather, power doubles and the type changes to match it.";
inline constexpr Text WillOWisp = "Burns opponent.";
// Whoever stands in the user's place gets the HP, so a switch in the meantime doesn't lose them.
inline constexpr Text Wish =
    "At the end of the next turn, restores 1/2 of maximum HP to user or whoever took its place.";
// Takes effect a turn later, which is why Sleep doesn't fit.
inline constexpr Text Yawn = "Opponent falls asleep at the end of the next turn.";
// The certainty holds only for a hit, as in Dynamicpunch; a miss leaves the opponent unaffected.
inline constexpr Text ZapCannon = "Always paralyzes opponent when it hits.";

} // namespace battle
