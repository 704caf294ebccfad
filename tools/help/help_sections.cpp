/*
 * Holds the help text for the three dice games and for the program's shared screens, as ten HTML
 * fragments, one per section, each a std::string_view over a raw string literal. Nothing here is
 * computed: the views are fixed text. The fragments carry only body markup (paragraphs, h3
 * headings, lists, tables, kbd, strong, em and links), with no html, head or body element and no
 * section title of their own. Sections point at one another through links of the form #name, which
 * by HTML's rules resolve only if an element in the same page carries that id. The header must be
 * included first: its extern declarations give these const namespace-scope definitions external
 * linkage, which they would otherwise lack, so other files could not link to them.
 */
#include "tools/help/help_sections.h"

namespace dakto::help {

// Every fragment is written as R"HTML(...)HTML": the custom delimiter lets the text hold quotes,
// backslashes and the pair )" without escapes. Because a line break follows the opening
// parenthesis, each view begins with a newline character, which HTML treats as ignorable
// whitespace before the first element. The view is built from the literal by a constexpr
// constructor, so it is constant-initialized and may be read from other files' static
// initializers. Its size() stops before the literal's terminating null. This section links to five
// others: #shut-the-box, #ten-thousand, #poker-dice, #top-scores and #statistics.
const std::string_view kWelcomeHtml = R"HTML(
<p class="lead">Welcome to Dakto, three dice games played in the rooms of an apprentice,
a mage and a wizard. Play against a friend at the same table, or against the
computer.</p>
<p>On the front screen, click a picture to start a game: the box of numbered lids
for <a href="#shut-the-box">Shut The Box</a>, the window of twelve panes for
<a href="#ten-thousand">10,000</a>, or the crystal ball for
<a href="#poker-dice">Poker Dice</a>. The front screen also opens this help,
the <a href="#top-scores">top scores</a>, the <a href="#statistics">statistics</a>
and the About box, and shows a tip;
click the spot at the lower right of the tip to read the next one.</p>
)HTML";

// Rules for Shut The Box. Its figures are plain text, tied to no constant in this file. It works
// its rule through one example: a throw of 8 may close the 8, the 5 and 3, or the 4, 3 and 1, so
// one to four boxes whose numbers sum to the pips. The turn score is the sum of the boxes left
// open: leaving the 2 and the 6 open scores 8, and closing all nine scores 0. The game ends once a
// total reaches 100 at the end of a round, and the lower total wins. Its only link goes to
// #players.
const std::string_view kShutTheBoxHtml = R"HTML(
<p>Nine boxes, numbered 1 to 9, stand open. Throw the dice and close boxes whose
numbers add up to the throw. When you cannot close any more, your turn ends, and
the boxes still open count against you. <strong>The lowest score wins.</strong></p>

<h3>Your turn</h3>
<ol>
<li>Click the dice cup, or press the <kbd>space bar</kbd>, to throw the dice.</li>
<li>Close boxes by clicking them, or by pressing their numbers <kbd>1</kbd> to
<kbd>9</kbd>. You may close one, two, three or four boxes with each throw, and
their numbers must add up to the number of pips on the dice. A throw of 8 can
close the 8, or the 5 and the 3, or the 4, 3 and 1, and so on. A box that cannot
lead to an exact total stays open: the game will not let you go wrong.</li>
<li>When the boxes you closed match the throw, the dice go back into the cup.
Throw again.</li>
<li>When no open boxes can make the number thrown, click the cup (or press the
space bar) to end your turn. Your turn score is the sum of the boxes still open.
Close all nine and you score nothing at all &mdash; a perfect turn.</li>
</ol>

<h3>One die</h3>
<p>Once the 7, 8 and 9 are all closed, you may throw a single die: while the dice
are in the cup, click the one-die control in the row of controls under the board.
You keep the single die until the end of your turn.</p>

<h3>Undo</h3>
<p>Changed your mind? Click a box you closed with the current throw (or press its
number) and it opens again. Boxes closed with earlier throws stay closed.</p>

<h3>Rounds and the end of the game</h3>
<p>The first player plays a turn, then the second: that is a round. After each
round the turn scores are added to the totals on the score board. When a total
reaches 100 or more at the end of a round, the game is over and the player with
the <em>lower</em> total wins. The winning margin goes into the top scores (a win
by the computer is not recorded). Click the cup to start the next game.</p>

<h3>Your opponent</h3>
<p>Play against the computer or against a second player: click either name on the
score board to choose (see <a href="#players">Players and names</a>). The computer
always closes as few boxes as it can, the highest first.</p>

<h3>The Gremlin</h3>
<p>If you desire mischief, click the <strong>!</strong> control to let the Gremlin
out (click it again to send him home; either way a new game starts). Now and then,
when a throw has been completed, the Gremlin appears in his fire, his eyes roam
over the boxes, he laughs &mdash; and he flips one box: an open box slams shut, or
a closed one creaks open. His mischief may cost you dearly or help you out. He
plays the same tricks on the computer.</p>

<h3>The coach</h3>
<p>Stuck? When it is your turn, press <kbd>H</kbd> and the coach shows you the best
play for this moment: a brass frame round each box to close for the throw (a red
one round a box you closed with this throw and had better open again), or, with the
dice in the cup, whether to throw one die or two (the one-die control is framed
when one die is best). On the green cloth it writes your chance of winning the
game with that play, the sum it expects you to have left when your turn ends, and
your chance with the next best plays. Press <kbd>H</kbd> again, or make any move,
and the advice goes away.</p>
<p>Press <kbd>C</kbd> to see both players' chances of winning the game, and of a
tie, written under the controls and kept up to date after every throw and every
close, the computer's turns included. <kbd>C</kbd> again hides them; Dakto
remembers your choice for the next time you play.</p>
<p>The coach plays to win the game, not just to close boxes: near the end it may
choose a lower score over a likelier one, or the other way round, as the totals
require. Against the computer it knows exactly how the computer plays; against a
second player it assumes that player follows the coach too. Its figures are exact
for play without the Gremlin, whose mischief it leaves out.</p>
)HTML";

// Rules for 10,000. The scoring table has ten rows; together with the Roll and Pass panes they
// make the twelve panes the text speaks of. A worked case of its table: a roll of 1, 1, 1, 5, 2, 3
// can set aside 111 for 1,000 and the 5 for 50, a turn score of 1,050, while six 1s count as two
// triples, 2,000. A die that scores when rolled on its own adds 500 the first time in a turn, then
// 1,000. Four or more 2s in one roll wipe out the total. The computer's pause is one second, and
// never less than a quarter of a second.
const std::string_view kTenThousandHtml = R"HTML(
<p>Roll six dice, set aside the ones that score, and decide: roll the rest for
more, or bank what you have before luck turns. Race to 10,000 points: once a total
has reached 10,000 and both players have had the same number of turns, the game is
over and the higher total wins.</p>

<h3>Scoring</h3>
<p>The twelve panes of the window show what scores. After a roll, click a pane to
set aside the dice of that combination and add its points to your turn score. A
pane whose combination is not on the table just flickers.</p>
<table>
<tr><th>Pane</th><th>Dice</th><th>Points</th></tr>
<tr><td>Straight</td><td>1, 2, 3, 4, 5 and 6 in one roll of six dice</td><td>3,000</td></tr>
<tr><td>3 Pairs</td><td>three pairs in one roll of six dice (four of a kind and a pair count too)</td><td>1,500</td></tr>
<tr><td>111</td><td>three 1s</td><td>1,000</td></tr>
<tr><td>666</td><td>three 6s</td><td>600</td></tr>
<tr><td>555</td><td>three 5s</td><td>500</td></tr>
<tr><td>444</td><td>three 4s</td><td>400</td></tr>
<tr><td>333</td><td>three 3s</td><td>300</td></tr>
<tr><td>222</td><td>three 2s</td><td>200</td></tr>
<tr><td>1</td><td>a single 1 (one die per click)</td><td>100</td></tr>
<tr><td>5</td><td>a single 5 (one die per click)</td><td>50</td></tr>
</table>
<p>Nothing else scores. Four or five of a kind score as three of a kind and
singles; six 1s are two triples, 2,000.</p>

<h3>Your turn</h3>
<ol>
<li>Click the <strong>Roll</strong> pane, or press the <kbd>space bar</kbd>, to
roll.</li>
<li>Set aside at least one scoring combination. You must do so after every roll
before you may roll again.</li>
<li>Roll the remaining dice for more points, or click the <strong>Pass</strong>
pane (or press <kbd>P</kbd>) to bank your turn score. There is no minimum.</li>
</ol>
<p>If a roll shows nothing that scores, you have lost your turn score: click
Pass to hand over the dice. Your total is safe.</p>
<p>If you have scored with all six dice, no matter how many rolls you needed, you
may roll all six again, as often as it happens. After a straight or three pairs
you <em>must</em> roll again before you may pass.</p>

<h3>The last die</h3>
<p>With one die left, you have two chances: roll it, and if it shows neither a 1
nor a 5, you may roll it once more. Score with a die rolled on its own and bonus
points are added to your turn score: 500 the first time in a turn, 1,000 the
next, and so on.</p>

<h3>Disaster!</h3>
<p>Beware of rolling four 2s (or more) at once: it is a disaster, and you lose all
your points, the turn score <em>and</em> your total. Twos set aside earlier in the
turn do not count.</p>

<h3>Undo</h3>
<p>Right-click a pane to give back the last combination of that pane that you set
aside since your roll; the dice return to the table and the points (with any
last-die bonus) come off. After the next roll the choice is final.</p>

<h3>Messages</h3>
<p>The frosted panel announces who plays first, disasters and the winner. Press a
key or click to go on. At the start and at the end of a game it offers
<strong>"PLAY"</strong>, <strong>"RESET PLAYERS"</strong> (the player options) and
<strong>"QUIT"</strong>. The players take turns to begin the games.</p>

<h3>Opponents and computer levels</h3>
<p>Click a name plate to choose your opponent: a second player, or the computer at
one of three levels. The <strong>Apprentice</strong> keeps every scoring die and
rolls on until its turn is worth 200 points, always rolling again after a straight
or three pairs.</p>
<p>The <strong>Mage</strong> works out every turn exactly &mdash; which scoring dice to
set aside (not always all of them: keeping one 1 and rolling five dice can pay
better than keeping a 1 and a 5), and when to stop &mdash; to bank the most points it
can expect, counting the rolls that score nothing and the four 2s that would take
away its whole total.</p>
<p>The <strong>Wizard</strong> plays for the game rather than the turn. It knows its
chance of winning from every pair of totals, and plays each turn to make that
chance as large as it can: it presses on when it is far behind, takes no risk when
a little will do, and on its last turn plays only to beat your total. Against the
Apprentice it wins about three games in four, and it beats the Mage too.</p>
<p>The computer pauses before each of its moves so that you can follow it: a
second at the usual speed, less when you make the game faster with the plus
control or key (never under a quarter of a second), and more when you make it
slower.</p>
<p>A win by the computer is not entered in the top scores; a player who wins
enters with his total.</p>

<h3>The coach</h3>
<p>When it is your move, press <kbd>H</kbd> for the coach's advice. Little gold
seals number the panes to touch, in order, and then Roll or Pass; a slate on the
floor beside the second cauldron gives your chance of winning the game with that
move, and with the main alternatives: the same dice set aside but the other way
to finish, and the best move that sets aside other dice. Press <kbd>H</kbd> again,
or make any move, and the advice goes.</p>
<p>Press <kbd>C</kbd> to show both players' chances of winning on the window sill,
kept up to date after every roll and every combination set aside, the computer's
turns included; <kbd>C</kbd> again hides them. Dakto remembers the choice for the
next time.</p>
<p>The chances are worked out exactly rather than guessed, a tie counting half.
Against the Apprentice and the Mage, whose every turn is known in advance, the coach
advises the best reply to the computer's play and shows your real chances against
it. Against the Wizard or a second player it assumes that both of you play to win,
as the Wizard does. The advice is not offered while a panel is up or while
the computer plays.</p>
)HTML";

// Rules for Poker Dice. The hand table lists eight kinds, best first, from five of a kind down to
// nothing. The bet's range matches the abacus it describes: seven rods, units to millions, give at
// most 9,999,999. On each rod the upper bead counts five, so a digit of 7 is the upper bead plus
// two lower beads. Players start with 5,000 coins and receive another 5,000 if they lose
// everything. They join the club at 1,000,000,000. With aces wild, A A A A K reads as five kings.
// Keys 1 to 5, U, P, A, H and C are named here.
const std::string_view kPokerDiceHtml = R"HTML(
<p>Five dice show the cards ace, king, queen, jack, ten and nine. Roll them to make
the best poker hand, and win the bet from your opponent.</p>

<h3>The hands, best first</h3>
<table>
<tr><th>Hand</th><th>Example</th></tr>
<tr><td>Five of a kind</td><td>K K K K K</td></tr>
<tr><td>Four of a kind</td><td>Q Q Q Q 9</td></tr>
<tr><td>Full house</td><td>J J J 10 10</td></tr>
<tr><td>Straight</td><td>A K Q J 10, or K Q J 10 9</td></tr>
<tr><td>Three of a kind</td><td>10 10 10 A 9</td></tr>
<tr><td>Two pairs</td><td>A A 9 9 J</td></tr>
<tr><td>One pair</td><td>K K A Q 10</td></tr>
<tr><td>Nothing</td><td>A K Q J 9</td></tr>
</table>
<p>Between two hands of the same kind, the higher cards win (aces are high):
first the cards that make the hand, then the others, one by one. Exactly equal
hands tie, and the bet stays where it is.</p>

<h3>A hand</h3>
<ol>
<li>Before the hand, the first player sets the bet on the abacus (below), then
clicks <strong>"PLAY"</strong> or the <strong>ROLL</strong> candle, or presses
the <kbd>space bar</kbd>.</li>
<li>Roll all five dice with the ROLL candle or the space bar.</li>
<li>Touch the dice you want to throw again (one, two or three of them); they
vanish from the table. Then roll again. The flame of the ROLL candle shows how
many rolls you have left: two or three in all, as chosen in the options.</li>
<li>Click the <strong>PASS</strong> candle, or press <kbd>P</kbd>, to keep your
hand. After your last roll your turn ends by itself.</li>
<li>Then your opponent plays. Your dice wait in the row of small dice; the better
hand takes the bet.</li>
</ol>
<p>The player who went second begins the next hand, so the first player
alternates.</p>

<h3>Undo</h3>
<p>Touched the wrong die? Right-click anywhere on the table, or press <kbd>U</kbd>,
and the dice you discarded come back, unrolled.</p>

<h3>Betting on the abacus</h3>
<p>Each rod of the abacus is one figure of the bet: units on the right, millions on
the left. The bead above the beam counts five, each bead below it one. Click a bead
to move it, or click the figure above a rod: its upper half raises it by one, its
lower half lowers it. The bet may be anything from 0 (a friendly game) to
9,999,999, but never more than the coins of a player who could lose it.</p>

<h3>Coins</h3>
<p>Everyone starts with 5,000 gold coins. Your coin tally is saved under your name
and waits for you in later games. A player who loses the last coin is not sent
away: wizardly generosity grants 5,000 new coins. Against the computer, the house
pays your winnings.</p>

<h3>Aces wild</h3>
<p>Click the <strong>A!</strong> control at the beginning of a hand, before anyone
has rolled, to make aces wild (or tame again). A wild ace stands for whatever card
makes the best hand: A A A A K is five kings, A K K Q Q a full house, and a roll
in which no two of the other dice match is a straight.</p>

<h3>The Billionaire Club</h3>
<p>Amass 1,000,000,000 coins and you join the Billionaire Club, to the cheers of
the crowd; your name stays on its roll of honour, and you begin again with 5,000
coins. A member is only admitted once. The club is shown with the Poker Dice top
scores.</p>

<h3>Options and computer levels</h3>
<p>Click a player's name or the options plate, or choose "RESET PLAYERS", to open
the options: your opponent (a second player, or the computer as
<strong>Apprentice</strong>, <strong>Mage</strong> or <strong>Wizard</strong>), the
players' names, two or three rolls, aces wild, and a fresh start with 5,000 coins
each. Each change starts the hand afresh.</p>
<p>The <strong>Apprentice</strong> plays by simple habits: it keeps what it has
made, a pair or better, and throws the rest again, now and then taking a chance.
The <strong>Mage</strong> works out every choice exactly &mdash; which one, two or
three dice to throw again, or whether to stand &mdash; to win the most coins. When
it plays second it plays against the hand it sees; when it plays first it expects
an opponent who plays like the Apprentice. The <strong>Wizard</strong> plays every
hand as well as the dice allow: second, it plays as the Mage does; first, it
expects an opponent who sees its hand and then plays perfectly to beat it. Poker
dice is mostly luck: against the Apprentice the Wizard wins only three to ten
hands more in a hundred than it loses, and about twenty more with three rolls and
aces wild.</p>
<p>The top scores record each player's coins when you leave the table with the
quit control or "QUIT", or open the options after a hand.</p>

<h3>The coach</h3>
<p>The coach knows the Wizard's exact play and shares it. After each roll, the
marble names every player's hand so far, for example "FULL HOUSE, KINGS OVER
NINES"; with aces wild it also says what the aces stand for.</p>
<p>Press <kbd>H</kbd> on your turn. Before your first roll the coach says "ROLL",
with your chance of winning the hand if you play on as it advises. After a roll,
while you have a roll left, it frames in crimson the dice to throw again, or says
"STAND". Beside the dice it
writes your chance of winning the hand with that choice, the chance of a tie, and
what the choice gains on average in bets (a win gains one bet, a loss costs one);
below, the same for the best choice of the other kind. <kbd>H</kbd> again, or any
move of the dice, takes the advice away. Against the Apprentice the coach plays
the best reply to the Apprentice's known habits; against the Mage, the Wizard or a
second player it plays as the Wizard does, against an opponent who sees your hand
and plays perfectly to beat it. A tie counts as half a win.</p>
<p>Press <kbd>C</kbd> during a hand to show or hide both players' chances of
winning the hand, and of a tie, kept up to date after every roll, the computer's
included. The coach reckons them exactly, every roll to come included, taking a
player to play as the coach advises and the computer as its level plays. The
choice is remembered for the next start.</p>
)HTML";

// Shared controls and keys, with a section on games kept when the window closes. Its key table
// repeats entries from kKeyboardHtml, and from the game sections (space bar, 1 to 9, P, U), with
// nothing in this file tying the copies together. A key that changes has to be changed in every
// copy. This section links to #statistics and #keyboard, and to the three game sections from its
// sentence about undo. The six-row control table names each control by its picture: arrow, plus
// and minus, note, music file, speaker and question mark.
const std::string_view kControlsHtml = R"HTML(
<p>Every game has a row or column of small controls beside the board:</p>
<table>
<tr><th>Control</th><th>What it does</th></tr>
<tr><td>Arrow</td><td>leaves the game for the front screen</td></tr>
<tr><td>Plus and minus</td><td>make the dice and animations faster or slower, and
in Poker Dice and 10,000 the computer's pauses between its moves too</td></tr>
<tr><td>Note</td><td>switches the music on or off</td></tr>
<tr><td>Music file</td><td>chooses another MIDI file to play</td></tr>
<tr><td>Speaker</td><td>switches the sound effects on or off</td></tr>
<tr><td>Question mark</td><td>opens this help at the game's own page</td></tr>
</table>
<p>Keys in every game:</p>
<table>
<tr><th>Key</th><th>What it does</th></tr>
<tr><td><kbd>+</kbd> or <kbd>=</kbd></td><td>faster</td></tr>
<tr><td><kbd>-</kbd> or <kbd>_</kbd></td><td>slower</td></tr>
<tr><td><kbd>S</kbd></td><td>shows the game's top scores</td></tr>
<tr><td><kbd>T</kbd></td><td>shows the <a href="#statistics">statistics</a></td></tr>
<tr><td><kbd>space bar</kbd></td><td>throws or rolls the dice</td></tr>
<tr><td><kbd>1</kbd> to <kbd>9</kbd></td><td>Shut The Box: closes (or reopens) that box</td></tr>
<tr><td><kbd>P</kbd></td><td>10,000 and Poker Dice: pass</td></tr>
<tr><td><kbd>U</kbd></td><td>Poker Dice: brings back the discarded dice</td></tr>
</table>
<p>Every key of every screen is listed under
<a href="#keyboard">Playing from the keyboard</a>.</p>
<p>All three games have an undo: reopen a box in
<a href="#shut-the-box">Shut The Box</a>, give back a combination in
<a href="#ten-thousand">10,000</a>, bring back discarded dice in
<a href="#poker-dice">Poker Dice</a>.</p>
<h3>Closing in the middle of a game</h3>
<p>Close the window in the middle of a game (or log out, or lose the display) and the
game is kept. The next time you pick that game on the front screen it is back exactly
as you left it &mdash; the dice, the boxes, the scores, whose turn it is, what can be
undone, the bet and the message on the panel &mdash; and play goes on. If the computer
was in the middle of its turn, it carries on from where it stopped, with the dice it
had already thrown: a kept game never throws the same dice twice.</p>
<p>Each game keeps its own, so picking another game leaves it waiting. A game you leave
with the arrow control, or one that has ended, starts afresh next time, and so does a
kept game whose players, opponent, options or (in Poker Dice) coins have changed since.</p>
)HTML";

// Names and opponents. This section is the target of the #players link in the Shut The Box
// section. The stated limit is up to eight capital letters, A to Z. The fallback name PLAYERB,
// used when both names are the same, is itself eight capitals, so it stays within that limit. The
// text also says that a change of opponent or of name starts a new game.
const std::string_view kPlayersHtml = R"HTML(
<p>At the very first start you are asked for two players' names. Afterwards, click
any player name in a game to open that game's options, where you choose your
opponent and change either name: choose whose name to change, type the new one and
click OK. A change of opponent or name starts a new game.</p>
<p>Names have up to eight letters, A to Z, and are written in capitals. A player
may not be his own opponent: if both names are the same, the second becomes
PLAYERB.</p>
)HTML";

// Top-score tables, the target of the #top-scores link in the welcome. Each game keeps ten
// entries, and each table counts a different thing. Shut The Box keeps the winning margin, so
// totals of 40 and 55 enter as 15. 10,000 keeps the winner's total, and Poker Dice keeps coins.
// The Billionaire Club, kept with the Poker Dice scores, is the one table the text says cannot be
// cleared.
const std::string_view kTopScoresHtml = R"HTML(
<p>Each game keeps its ten best results, saved from one session to the next:</p>
<ul>
<li>Shut The Box: the winning margin, the difference between the two totals;</li>
<li>10,000: the winner's total;</li>
<li>Poker Dice: the players' coins, and the members of the Billionaire Club.</li>
</ul>
<p>Press <kbd>S</kbd> in a game to see its table. On the front screen, Top Scores
lets you view the tables of all three games, and clear them. The Billionaire Club
cannot be cleared: membership is for life.</p>
)HTML";

// Statistics screen, the target of the #statistics links in the welcome and in the controls
// section. The arrow keys are written as the entities &larr;, &rarr;, &uarr; and &darr;, so they
// show only when the text is rendered as HTML. The file names statistics.json and dakto.prf, the
// command-line forms --statistics and --statistics=json, and the record names COMPUTER,
// APPRENTICE, MAGE and WIZARD are plain words in this text. Nothing in this file checks any of
// them.
const std::string_view kStatisticsHtml = R"HTML(
<p>Dakto keeps every player's record, game by game and opponent by opponent. Press
<kbd>T</kbd> in a game, or click the Statistics sign on the front screen, to see it:</p>
<ul>
<li>a page for each game: click its tab, or press <kbd>&larr;</kbd> and <kbd>&rarr;</kbd>;</li>
<li>the player who sits first, or any other: the arrows beside the name, or
<kbd>&uarr;</kbd> and <kbd>&darr;</kbd>;</li>
<li>the results by opponent: games begun and finished, won, lost and tied, the winning
streak now and at its best, the best and average score (in Shut The Box the winning
margin, in Poker Dice the coins won at the table) and the time played;</li>
<li>the game's own figures: in Shut The Box the turns, the sum left per turn, the best turn
and how often all nine boxes were shut; in 10,000 the turns, the points banked per turn, the
best turn, the busts, the disasters and the last-die bonuses; in Poker Dice the hands won,
lost and tied, the coins won and lost, the biggest pots, the best hand and how many hands of
each kind were rolled;</li>
<li>the coach's verdict: how often your decision was the best play, how much chance of
winning you gave away, and your costliest decision;</li>
<li>the last game's chances of winning, turn by turn, for both players.</li>
</ul>
<p>The computer keeps records too, under COMPUTER, APPRENTICE, MAGE and WIZARD. A game you
leave before its end, or close the window on, counts as begun but not finished. A game of
Poker Dice ends when the players leave the table between hands; whoever took more coins
there wins it.</p>
<p><em>Clear Player...</em> wipes the player's record in every game, once you have said yes.
The record is kept in <code>statistics.json</code> beside <code>dakto.prf</code>;
<code>dakto --statistics</code> prints it as tables, <code>dakto --statistics=json</code> as
JSON.</p>
)HTML";

// Music and sound effects, in two paragraphs. No fragment in this file links to this section by
// anchor: the only targets named are shut-the-box, ten-thousand, poker-dice, top-scores,
// statistics, players and keyboard. The controls it mentions (note, music file, speaker) match the
// rows of the table in kControlsHtml. Their keys M, F and E appear only in kKeyboardHtml.
const std::string_view kMusicHtml = R"HTML(
<p>Music plays behind every screen and starts again when it reaches its end. Use
the note control to switch it off and on, and the music-file control to pick any
other MIDI file. If the music file cannot be found, you are asked whether to look
for it; otherwise the music is switched off.</p>
<p>The sound effects &mdash; dice, lids, beads, the Gremlin's laugh, the cheering crowd &mdash;
have their own switch, the speaker control.</p>
)HTML";

// Every key by screen, the target of the #keyboard link in the controls section. It opens with the
// focus rule: the first arrow key shows the focus, later ones move it, and Return acts as a click.
// It then gives one table per screen: front screen, every game, statistics, Shut The Box, 10,000
// and Poker Dice. Some keys appear only here, such as O, G, N, Backspace, R and Q, F10 and F11.
// Others repeat lines from kControlsHtml and from the game sections, so a change to a key touches
// those copies too.
const std::string_view kKeyboardHtml = R"HTML(
<p>Everything the mouse does, a key does too. Where you choose among many places (the
pictures of the front screen, the panes of 10,000, the rods of the abacus) the first
arrow key shows a golden frame, the <em>focus</em>; the arrow keys move it and
<kbd>Return</kbd> acts on it as a click would. Where a key names its target (a box's
number, a die's number) it acts at once. While a message panel is shown, the next key
goes to the panel.</p>

<h3>On the front screen</h3>
<table>
<tr><th>Key</th><th>What it does</th></tr>
<tr><td>arrow keys</td><td>move the focus round the pictures and signs: 10,000, Poker Dice,
Shut The Box, Help, Top Scores, Statistics, About, Next tip</td></tr>
<tr><td><kbd>Return</kbd></td><td>opens the game or the sign in focus</td></tr>
</table>

<h3>In every game</h3>
<table>
<tr><th>Key</th><th>What it does</th></tr>
<tr><td><kbd>Esc</kbd></td><td>leaves the game for the front screen, once you have said yes</td></tr>
<tr><td><kbd>+</kbd> or <kbd>=</kbd></td><td>faster</td></tr>
<tr><td><kbd>-</kbd> or <kbd>_</kbd></td><td>slower</td></tr>
<tr><td><kbd>M</kbd></td><td>music on or off</td></tr>
<tr><td><kbd>F</kbd></td><td>chooses the music file</td></tr>
<tr><td><kbd>E</kbd></td><td>sound effects on or off</td></tr>
<tr><td><kbd>?</kbd> or <kbd>/</kbd></td><td>this help, at the game's page</td></tr>
<tr><td><kbd>S</kbd></td><td>the game's top scores</td></tr>
<tr><td><kbd>T</kbd></td><td>the statistics</td></tr>
</table>

<h3>In the statistics</h3>
<table>
<tr><th>Key</th><th>What it does</th></tr>
<tr><td><kbd>&larr;</kbd> and <kbd>&rarr;</kbd>, or <kbd>Tab</kbd></td><td>another game's page</td></tr>
<tr><td><kbd>&uarr;</kbd> and <kbd>&darr;</kbd></td><td>another player</td></tr>
<tr><td><kbd>Esc</kbd> or <kbd>Return</kbd></td><td>closes the statistics</td></tr>
</table>

<h3>Shut The Box</h3>
<table>
<tr><th>Key</th><th>What it does</th></tr>
<tr><td><kbd>space bar</kbd></td><td>throws the dice, or ends a turn that can go no further</td></tr>
<tr><td><kbd>1</kbd> to <kbd>9</kbd></td><td>closes that box, or opens it again</td></tr>
<tr><td><kbd>O</kbd></td><td>one die, once the 7, 8 and 9 are closed</td></tr>
<tr><td><kbd>G</kbd></td><td>the Gremlin on or off (a new game; asked first once play has begun)</td></tr>
<tr><td><kbd>N</kbd></td><td>the players' options, as a click on a name</td></tr>
<tr><td><kbd>H</kbd></td><td>the coach's advice for your move; again, or any move, hides it</td></tr>
<tr><td><kbd>C</kbd></td><td>both players' chances of winning, on or off (remembered)</td></tr>
</table>

<h3>10,000</h3>
<table>
<tr><th>Key</th><th>What it does</th></tr>
<tr><td>arrow keys</td><td>move the focus over the twelve panes, along the rows and up and down</td></tr>
<tr><td><kbd>Return</kbd></td><td>sets aside the combination in focus, or rolls or passes on
Roll and Pass</td></tr>
<tr><td><kbd>Backspace</kbd> or <kbd>U</kbd></td><td>gives back the combination in focus</td></tr>
<tr><td><kbd>space bar</kbd></td><td>rolls the dice</td></tr>
<tr><td><kbd>P</kbd></td><td>passes</td></tr>
<tr><td><kbd>N</kbd></td><td>the players' options, as a click on a name</td></tr>
<tr><td><kbd>H</kbd></td><td>the coach's advice for your move; again to hide it</td></tr>
<tr><td><kbd>C</kbd></td><td>both players' chances of winning on the sill, on or off</td></tr>
<tr><td><kbd>R</kbd>, <kbd>Q</kbd></td><td>on a panel offering PLAY, RESET PLAYERS and QUIT:
reset players, or quit (asked first); any other key plays</td></tr>
</table>

<h3>Poker Dice</h3>
<table>
<tr><th>Key</th><th>What it does</th></tr>
<tr><td>arrow keys</td><td>before a hand: <kbd>&larr;</kbd> and <kbd>&rarr;</kbd> go from rod to
rod of the abacus, <kbd>&uarr;</kbd> and <kbd>&darr;</kbd> raise and lower that rod's digit of
the bet</td></tr>
<tr><td><kbd>Return</kbd></td><td>PLAY on the options panel</td></tr>
<tr><td><kbd>space bar</kbd></td><td>rolls the dice (and plays from the options panel)</td></tr>
<tr><td><kbd>1</kbd> to <kbd>5</kbd></td><td>takes that die away to throw again, the dice counted from the top down</td></tr>
<tr><td><kbd>U</kbd></td><td>brings back the dice taken away</td></tr>
<tr><td><kbd>P</kbd></td><td>passes</td></tr>
<tr><td><kbd>A</kbd></td><td>aces wild on or off, at the beginning of a hand</td></tr>
<tr><td><kbd>H</kbd></td><td>on your turn: the coach's advice, marked on the dice; again, hides it</td></tr>
<tr><td><kbd>C</kbd></td><td>during a hand: both players' chances of winning it, shown or hidden</td></tr>
<tr><td><kbd>N</kbd></td><td>the players' options, as a click on a name</td></tr>
<tr><td><kbd>R</kbd>, <kbd>Q</kbd></td><td>on the options panel: reset players, or quit (asked first)</td></tr>
</table>
<p>The window's own keys work everywhere: <kbd>F10</kbd> changes the scale, <kbd>F11</kbd>
switches full screen.</p>
)HTML";

}  // namespace dakto::help
