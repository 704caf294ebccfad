// Poker Dice: construction and the flow of hands, turns, the showdown and the coins.
#include "games/pokerdice/pokerdice_game.h"

#include <algorithm>
#include <limits>

#include "games/pokerdice/pokerdice_options.h"
#include "media/busy_delay.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "shell/preferences.h"
#include "shell/score_tables.h"

namespace dakto {

using namespace pokerdice;

namespace {

constexpr std::uint32_t kMostCoins = std::numeric_limits<std::uint32_t>::max();
// The abacus has seven rods.
constexpr std::uint32_t kLargestBet = 9'999'999;

constexpr char kWelcomeCaption[] = "Welcome to Poker Dice!";
constexpr char kWelcomeText[] =
    "  o   First player alternates each hand\n"
    "  o   Touch a die to discard\n"
    "  o   Re-roll dice, when ready\n"
    "  o   Obtain the best hand\n"
    "  o   Graduate to mage and wizard levels\n"
    "\n"
    "  o   Touch \"?\" to seek further aid";

// A count that has reached the largest one stays there instead of wrapping to a small number.
std::uint32_t AddCoins(std::uint32_t coins, std::uint32_t won) {
  return won > kMostCoins - coins ? kMostCoins : coins + won;
}
std::uint32_t SubtractCoins(std::uint32_t coins, std::uint32_t lost) {
  return coins - std::min(coins, lost);
}

// The top-score entry rule for one player: an entry under the name is raised to the coins when
// they are more; otherwise the coins go in above the first entry with fewer.
void RecordCoins(TableSlot& table, const std::string& name, std::uint32_t coins) {
  for (int i = 1; i <= 10; ++i) {
    if (NameText(table[i].name) == name) {
      table[i].value = std::max(table[i].value, coins);
      return;
    }
  }
  if (coins == 0) return;
  for (int i = 1; i <= 10; ++i) {
    if (table[i].value < coins) {
      for (int j = 10; j > i; --j) table[j] = table[j - 1];
      table[i].name = MakeName(name);
      table[i].value = coins;
      return;
    }
  }
}

}  // namespace

PokerDiceGame::PokerDiceGame(GameShell& shell)
    : shell_(shell), sounds_(shell.GetPlatform(), shell.Preferences().SoundEffectsOn) {
  // Only two or three rolls make a turn; anything else in the file (a file of zeros has 0)
  // would leave no roll to make.
  if (Prefs().NumberOfRolls != 2 && Prefs().NumberOfRolls != 3) Prefs().NumberOfRolls = 3;
  GetPlatform().Reseed();
  LoadMedia();
}

PokerDiceGame::~PokerDiceGame() {
  StopCoachLoader();
}

void PokerDiceGame::StopCoachLoader() {
  coachStop_ = true;
  if (coachLoader_.joinable()) coachLoader_.join();
  coachStop_ = false;
}

void PokerDiceGame::PrepareCoachInBackground() {
  StopCoachLoader();
  coachLoader_ = std::thread([this, wild = Prefs().AcesWild != 0, rolls = NumberOfRolls()] {
    PrepareCoach(wild, rolls, &coachStop_);
  });
}

Platform& PokerDiceGame::GetPlatform() const {
  return shell_.GetPlatform();
}

std::int32_t& PokerDiceGame::Delay() {
  return Prefs().PokerDelay;
}

void PokerDiceGame::Wait(std::int32_t ms) {
  BusyDelay(GetPlatform(), ms);
}

std::uint32_t PokerDiceGame::Random() {
  return GetPlatform().Random();
}

int PokerDiceGame::NumberOfRolls() const {
  return Prefs().NumberOfRolls == 2 ? 2 : 3;
}

bool PokerDiceGame::SecondIsComputer() const {
  const PreferencesBlock& prefs = Prefs();
  return prefs.PokerVsApprentice != 0 || prefs.PokerVsMage != 0 || prefs.PokerVsWizard != 0;
}

std::string PokerDiceGame::SecondPlayerName() const {
  const PreferencesBlock& prefs = Prefs();
  if (prefs.PokerVsApprentice != 0) return "APPRENTICE";
  if (prefs.PokerVsMage != 0) return "MAGE";
  if (prefs.PokerVsWizard != 0) return "WIZARD";
  return NameText(prefs.Player2Name);
}

void PokerDiceGame::ShowTopScores() {
  shell_.ShowPokerTopScores();
}

// ---- Beginning a hand ----------------------------------------------------------------------

void PokerDiceGame::SetLines(std::initializer_list<std::string> lines) {
  MessageLines = {};
  int i = 0;
  for (const std::string& line : lines) {
    if (i < kPanelLineCount) MessageLines[static_cast<std::size_t>(i++)] = line.substr(0, 49);
  }
  MessageLineCount = kPanelLineCount;
}

void PokerDiceGame::FillAnnouncement() {
  std::string beginner = NameText(Prefs().Player1Name);
  if (!FirstPlayerToPlay) {
    // The announcement has always spelt the first level this way.
    beginner = Prefs().PokerVsApprentice != 0 ? "APRENTICE" : SecondPlayerName();
  }
  SetLines({beginner + " IS FIRST THIS TIME.", "", "MAKE A BET, THEN", "CLICK AN OPTION BELOW", "",
            "\"PLAY\"", "", "\"RESET PLAYERS\"", "", "\"QUIT\""});
}

void PokerDiceGame::ChooseFirstPlayer() {
  Random();
  Random();
  ChosenFirst = Random() % 20 + 1 <= 10;
  FirstPlayerToPlay = ChosenFirst;
  for (int i = 1; i <= kDiceCount; ++i) {
    if (OnTable[i]) EraseTo(*bigDieBack_[i], kBigDiePlaces[i]);
    OnTable[i] = false;
  }
  FillAnnouncement();
  DrawNames();
  OptionsShown = true;
  DrawPanel();
}

void PokerDiceGame::StartNewHand() {
  GetPlatform().Reseed();
  RollsMade = 0;
  FirstPlayerRolled = SecondPlayerRolled = false;
  FirstPlayerDone = SecondPlayerDone = false;
  ClearRowsPending = true;
  if (!FirstPaint) AnimateDice({}, Mode::TakeAway, false, false);
  ClearRowsPending = false;
  ToRoll.fill(true);
  OnTable.fill(false);
  FirstPlayerToPlay = ChosenFirst;
  DrawRollsLeft();
  DrawNames();
  DrawCoins(1);
  DrawCoins(2);
  RunTurnMarker();
}

void PokerDiceGame::RestartHand() {
  ChooseFirstPlayer();
  StartNewHand();
  // The options may have changed the aces or the rolls.
  PrepareCoachInBackground();
}

void PokerDiceGame::StartPlay() {
  OptionsShown = false;
  HandComplete = false;
  ClearPanel();
  ReportChances();
  if (!FirstPlayerToPlay && SecondIsComputer()) PlayComputerTurn();
}

void PokerDiceGame::RollOrPlay() {
  if (!OptionsShown) {
    RollDice();
    return;
  }
  OptionsShown = false;
  ClearPanel();
  ReportChances();
  if (!FirstPlayerToPlay && SecondIsComputer()) {
    PlayComputerTurn();
  } else {
    RollDice();
  }
}

void PokerDiceGame::SpaceKey() {
  if (!OptionsShown) {
    RollDice();
    return;
  }
  OptionsShown = false;
  HandComplete = false;
  ClearPanel();
  ReportChances();
  if (FirstPlayerToPlay) {
    RollDice();
  } else if (SecondIsComputer()) {
    PlayComputerTurn();
  }
}

void PokerDiceGame::ChooseResetPlayers() {
  OptionsShown = false;
  HandComplete = false;
  ClearPanel();
}

// ---- A turn ----------------------------------------------------------------------------------

void PokerDiceGame::RollDice() {
  const int onTable = static_cast<int>(std::count(OnTable.begin() + 1, OnTable.end(), true));
  if (RollsMade < NumberOfRolls() && onTable < kDiceCount) {
    if (RollsMade >= 1) JudgeDecision(ToRoll);
    (FirstPlayerToPlay ? FirstPlayerRolled : SecondPlayerRolled) = true;
    AnimateDice(ToRoll, Mode::BringIn, true, false);
    ++RollsMade;
    DrawRollsLeft();
    DrawHandNames();
    ReportChances();
  }
  if (FirstPlayerToPlay && RollsMade >= NumberOfRolls()) {
    Wait(20 * Delay());
    EndTurn();
  }
  if (!FirstPlayerToPlay && !SecondIsComputer() && RollsMade >= NumberOfRolls()) {
    Wait(20 * Delay());
    EndTurn();
  }
}

void PokerDiceGame::DiscardDie(int die) {
  if (die < 1 || die > kDiceCount) return;
  // A place that shows no die has nothing to take away.
  if (!OnTable[die]) return;
  DiceMask mask{};
  mask[die] = true;
  AnimateDice(mask, Mode::TakeAway, false, false);
}

void PokerDiceGame::UndoDiscards() {
  // Only dice discarded since this turn's last roll come back: before a turn's first roll the
  // places hold the last hand's dice, which are no one's to keep.
  if (RollsMade < 1) return;
  DiceMask mask{};
  bool any = false;
  for (int i = 1; i <= kDiceCount; ++i) {
    mask[i] = !OnTable[i] && TableDice[i] >= 1 && TableDice[i] <= 6;
    any = any || mask[i];
  }
  if (any) AnimateDice(mask, Mode::BringIn, false, false);
}

void PokerDiceGame::EndTurn() {
  HandOver = false;
  if (RollsMade < 1) return;
  HideHint();
  if (RollsMade < NumberOfRolls()) JudgeDecision({});
  RollsMade = 0;
  DrawRollsLeft();
  (FirstPlayerToPlay ? FirstPlayerDone : SecondPlayerDone) = true;
  EvaluateHand(Hand(CurrentPlayer()), Prefs().AcesWild != 0);
  const bool settle = FirstPlayerDone && SecondPlayerDone;
  if (settle) {
    HandComplete = true;
    DrawCoins(1);
    DrawCoins(2);
    FirstPlayerRolled = SecondPlayerRolled = false;
    FirstPlayerDone = SecondPlayerDone = false;
  } else {
    HandComplete = false;
  }
  if (std::any_of(OnTable.begin() + 1, OnTable.end(), [](bool on) { return on; })) {
    AnimateDice(OnTable, Mode::TakeAway, false, true);
  }
  if (settle) {
    ReportSettledHand(CompareHands(Hand1, Hand2));
    ++HandNumber;
    ClearRowsPending = true;
    Showdown();
  } else {
    FirstPlayerToPlay = !FirstPlayerToPlay;
  }
  ToRoll.fill(true);
  OnTable.fill(false);
  RunTurnMarker();
  if (!settle) {
    DrawHandNames();
    ReportChances();
  }
  if (!FirstPlayerToPlay && !OptionsShown && SecondIsComputer()) PlayComputerTurn();
}

// ---- The showdown --------------------------------------------------------------------------

void PokerDiceGame::SettleBet(HandResult result) {
  PreferencesBlock& prefs = Prefs();
  const std::uint32_t bet = prefs.PokerBet;
  if (result == HandResult::FirstWins) {
    prefs.Player1Coins = AddCoins(prefs.Player1Coins, bet);
    if (!SecondIsComputer()) prefs.Player2Coins = SubtractCoins(prefs.Player2Coins, bet);
  } else if (result == HandResult::SecondWins) {
    prefs.Player2Coins = AddCoins(prefs.Player2Coins, bet);
    prefs.Player1Coins = SubtractCoins(prefs.Player1Coins, bet);
  }
}

void PokerDiceGame::Showdown() {
  PreferencesBlock& prefs = Prefs();
  const HandResult result = CompareHands(Hand1, Hand2);
  SettleBet(result);
  DrawCoins(1);
  DrawCoins(2);
  // Who lost everything and who joins the club is settled before anything sounds: the 5,000 coins
  // they start again with bound the bet, which is cut and redrawn (with its click, when it really
  // changes) first, so that the lose-all or the cheering is the hand's last sound and is heard
  // whole. The counts drawn above still show what the hand left; the turn marker shows the rest.
  const bool firstLostAll = prefs.Player1Coins == 0;
  const bool secondLostAll = prefs.Player2Coins == 0 && !SecondIsComputer();
  if (firstLostAll) prefs.Player1Coins = kStartingCoins;
  if (secondLostAll) prefs.Player2Coins = kStartingCoins;
  shell_.HandSettled({.winner = result == HandResult::Tie         ? 0
                                : result == HandResult::FirstWins ? 1
                                                                  : 2,
                      .bet = prefs.PokerBet,
                      .firstKind = Hand1.Category - NoHand,
                      .secondKind = Hand2.Category - NoHand,
                      .firstLostAll = firstLostAll,
                      .secondLostAll = secondLostAll});
  const bool admitted = AdmitBillionaires();
  if (admitted) (NewClubMember == 1 ? prefs.Player1Coins : prefs.Player2Coins) = kStartingCoins;
  bool betCut = false;
  if ((firstLostAll || secondLostAll) && prefs.PokerBet > kStartingCoins) {
    prefs.PokerBet = kStartingCoins;
    betCut = true;
  }
  betCut = LimitBet() || betCut;
  if (betCut) DrawAbacus(true);
  DrawBetDigits();

  const std::string first = result == HandResult::Tie         ? "IT'S A TIE!"
                            : result == HandResult::FirstWins ? NameText(prefs.Player1Name) + " WON!"
                                                              : SecondPlayerName() + " WON!";
  SetLines({first, "", "MAKE A BET, THEN", "CLICK AN OPTION BELOW", "", "\"PLAY\"", "", "\"RESET PLAYERS\"",
            "", "\"QUIT\""});
  DrawNames();
  const auto lostAll = [&](const std::string& name) {
    sounds_.PlaySoundEffect(kLoseAll);
    SetLines({name + " LOST ALL!", "WIZARDLY GENEROSITY", "GRANTS YOU 5,000 GOLD COINS",
              "CLICK AN OPTION BELOW", "", "\"PLAY\"", "", "\"RESET PLAYERS\"", "", "\"QUIT\""});
  };
  if (firstLostAll) lostAll(NameText(prefs.Player1Name));
  if (secondLostAll) lostAll(NameText(prefs.Player2Name));
  if (admitted) {
    sounds_.PlaySoundEffect(kCheering);
    const std::string name = NameText(NewClubMember == 1 ? prefs.Player1Name : prefs.Player2Name);
    SetLines({name + " IS A NEW", "MEMBER OF THE", "BILLIONAIRE CLUB!", "", "CLICK AN OPTION BELOW",
              "\"PLAY\"", "", "\"RESET PLAYERS\"", "", "\"QUIT\""});
  }
  OptionsShown = true;
  HandOver = true;
  DrawPanel();
}

// ---- Bets, coins and scores -------------------------------------------------------------------

bool PokerDiceGame::LimitBet() {
  PreferencesBlock& prefs = Prefs();
  const std::uint32_t before = prefs.PokerBet;
  // Seven rods show at most 9,999,999; a larger bet from the file comes within them.
  prefs.PokerBet = std::min(prefs.PokerBet, kLargestBet);
  if (SecondIsComputer()) {
    prefs.PokerBet = std::min(prefs.PokerBet, prefs.Player1Coins);
  } else if (prefs.Player1Coins < prefs.PokerBet || prefs.Player2Coins < prefs.PokerBet) {
    prefs.PokerBet = std::min(prefs.Player1Coins, prefs.Player2Coins);
  }
  return prefs.PokerBet != before;
}

void PokerDiceGame::ResetCoins() {
  PreferencesBlock& prefs = Prefs();
  prefs.Player1Coins = kStartingCoins;
  prefs.Player2Coins = kStartingCoins;
  prefs.PokerBet = std::min(prefs.PokerBet, kStartingCoins);
  ClearRowsPending = false;
}

bool PokerDiceGame::AdmitBillionaires() {
  NewClubMember = ::dakto::AdmitBillionaires(Prefs(), !SecondIsComputer());
  return NewClubMember != 0;
}

void PokerDiceGame::RecordTopScores() {
  if (!HandComplete) return;
  PreferencesBlock& prefs = Prefs();
  RecordCoins(prefs.PokerTopScores, NameText(prefs.Player1Name), prefs.Player1Coins);
  if (!SecondIsComputer()) RecordCoins(prefs.PokerTopScores, NameText(prefs.Player2Name), prefs.Player2Coins);
}

void PokerDiceGame::RecordPokerScores() {
  AdmitBillionaires();
  RecordTopScores();
}

// ---- Leaving and options --------------------------------------------------------------------

void PokerDiceGame::BeforeQuit() {
  // Left between hands, the table's game is over; in the middle of one, it was given up.
  if (OptionsShown) shell_.TableLeft(CoachGame::PokerDice);
  RecordPokerScores();
  shell_.SavePreferences();
  shell_.ShowPokerTopScores();
}

void PokerDiceGame::QuitFromOptions() {
  shell_.TableLeft(CoachGame::PokerDice);
  OptionsShown = false;
  if (HandComplete) RecordPokerScores();
  shell_.SavePreferences();
  shell_.ShowPokerTopScores();
  shell_.EndGame();
}

void PokerDiceGame::OpenOptions() {
  if (HandComplete) {
    RecordPokerScores();
    shell_.SavePreferences();
  }
  RunPokerDiceOptions(shell_, *this);
  // New names may bring fewer coins: the bet comes within them, as a repaint would do it.
  paintingNow_ = true;
  DrawAbacus(false);
  DrawBetDigits();
  paintingNow_ = false;
}

void PokerDiceGame::ShowPokerWelcome() {
  ShowMessageBox(GetPlatform(), kWelcomeText, kWelcomeCaption);
}

}  // namespace dakto
