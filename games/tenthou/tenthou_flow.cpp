// 10,000: construction, rolling, passing, the end of a turn and of a game, and new games.
#include <string>

#include "games/tenthou/tenthou_game.h"
#include "media/busy_delay.h"
#include "platform/platform.h"
#include "shell/preferences.h"
#include "shell/score_tables.h"
#include "shell/side_controls.h"

namespace dakto {

using namespace tenthou;

namespace {

// The pause between gathering the old dice and throwing the new ones, and the spacing of the
// end-of-game notes. Eight notes fill the sound slots from kNote1 up to kOhNo.
constexpr std::int32_t kRollPauseMs = 250;
constexpr std::int32_t kNotePauseMs = 100;
constexpr int kNoteCount = 8;

}  // namespace

TenThouGame::TenThouGame(GameShell& shell)
    : shell_(shell),
      sounds_(shell.GetPlatform(), shell.Preferences().SoundEffectsOn),
      panelFont_(FontDescription{"Times New Roman", 15, 6, 800}),
      nameFont_(FontDescription{"Times New Roman", 13, 0, 800}),
      badgeFont_(FontDescription{"Times New Roman", 13, 0, 800}) {
  // A fresh sequence, so that two games started in the same second roll different dice.
  GetPlatform().Reseed();
  // Each region is built from the outline at the same index, so a region's index names the same
  // pane as kPaneOutlines.
  for (std::size_t i = 0; i < paneRegions_.size(); ++i)
    paneRegions_[i] = PolygonRegion(kPaneOutlines[i].points);
  LoadMedia();
}

TenThouGame::~TenThouGame() = default;

Platform& TenThouGame::GetPlatform() const {
  return shell_.GetPlatform();
}

// This is a reference into the preferences, so a change in speed is kept with them.
std::int32_t& TenThouGame::Delay() {
  return shell_.Preferences().TenThouDelay;
}

const SideControlHits& TenThouGame::SideControls() const {
  return kTenThouSideControls;
}

void TenThouGame::Wait(std::int32_t ms) {
  BusyDelay(GetPlatform(), ms);
}

std::uint32_t TenThouGame::Random() {
  return GetPlatform().Random();
}

void TenThouGame::RollDice() {
  JudgeDecision(TurnMove::Roll());
  if (DiceInPlay(*this) == 0) {
    // Every die has scored in this turn: all six go back into play.
    InPlay.fill(true);
    // The dice are numbered 1 to 6, and slot 0 always stays out of play.
    InPlay[0] = false;
    LastDieFirstTry = LastDieSecondTry = false;
    TakeHistory.Clear();
  }
  const int seat = Current();
  // Dice are thrown only at the turn's first roll, after a take since the last roll, or on the
  // last die's first try. Otherwise the call only redraws the Roll pane. Example with one die: the
  // first throw sets its first try, and the next throw turns that into its second try.
  if (ScoredSinceRoll[seat] || LastDieFirstTry || FirstRollOfTurn) {
    FirstRollOfTurn = false;
    // A single die gets a first try and, if wanted, a second one; never a third.
    if (DiceInPlay(*this) == 1) {
      if (LastDieFirstTry) {
        LastDieSecondTry = true;
        LastDieFirstTry = false;
      }
      if (LastDieSecondTry) {
        LastDieFirstTry = false;
      } else {
        LastDieFirstTry = true;
        LastDieSecondTry = false;
      }
    } else {
      LastDieFirstTry = LastDieSecondTry = false;
    }
    MustRollAgain = false;
    TakeHistory.Clear();
    // The dice still shown from the last throw are gathered first, with a short pause before the
    // new throw.
    DieSet onTable{};
    bool anyOnTable = false;
    for (int die = 1; die <= kDiceCount; ++die) {
      onTable[die] = DieOnTable(die);
      anyOnTable = anyOnTable || onTable[die];
    }
    if (anyOnTable) {
      GatherDice(onTable);
      Wait(kRollPauseMs);
    }
    DieSet rolled{};
    for (int die = 1; die <= kDiceCount; ++die) {
      if (!InPlay[die]) continue;
      // Random() % 6 + 1 gives each die in play a value from 1 to 6.
      DieValue[die] = static_cast<int>(Random() % 6) + 1;
      rolled[die] = true;
    }
    TossDice(rolled);
    CheckDisaster();
    // The flags are cleared before ReportChances, whose judgement needs to see that no take has
    // followed this roll.
    ScoredSinceRoll[1] = ScoredSinceRoll[2] = false;
    ReportChances();
  }
  ScoredSinceRoll[1] = ScoredSinceRoll[2] = false;
  // While a panel shows, the panes under it are not redrawn.
  if (!PanelShown) DrawPane(kRoll, false);
}

void TenThouGame::CheckDisaster() {
  DisasterThisRoll = false;
  if (!FourTwosOnTable(*this)) return;
  DisasterThisRoll = true;
  // Clearing both flags makes PanelOptionsLive false, so the disaster panel offers no options and
  // is only dismissed.
  OpeningOptionsLive = false;
  GameOver = false;
  sounds_.PlaySoundEffectAndWait(kOhNo);
  const int seat = Current();
  TurnScore[seat] = 0;
  TotalScore[seat] = 0;
  EraseTurnArrow(seat);
  DrawScores();
  FillPanel({"DISASTER!", SeatName(seat, false) + " LOST ALL POINTS", "DUE TO ROLLING FOUR 2's", "",
             "PRESS A KEY OR CLICK MOUSE TO CONTINUE"});
  // The next roll starts the turn afresh, and DisasterPending marks the panel as the disaster's.
  FirstRollOfTurn = true;
  DisasterPending = true;
  ShowPanel();
}

void TenThouGame::PassTurn() {
  // After a straight or three pairs a pass is refused with a panel, before any judgement is
  // reported.
  if (MustRollAgain) {
    FillPanel({"AFTER SCORING A STRAIGHT OR THREE", "PAIRS, YOU MUST ROLL AGAIN .", "",
               "PRESS A KEY OR CLICK MOUSE TO CONTINUE"});
    ShowPanel();
    return;
  }
  JudgeDecision(TurnMove::Pass());
  // A turn is banked when something was taken since the roll.
  bool banked = !TakeHistory.Empty();
  if (FourTwosOnTable(*this)) {
    // The disaster has just taken everything; the turn banks its 0.
    banked = true;
    // Setting every die to 1 leaves no four 2s on the table.
    for (int die = 1; die <= kDiceCount; ++die) DieValue[die] = 1;
  }
  // Banked ends the turn and keeps its score. If a combination is still there or nothing was
  // rolled, the pass is refused and only the pane is redrawn. Otherwise the roll scored nothing,
  // and the turn busts to 0.
  if (banked) {
    EndTurn(false);
  } else if (AnyCombinationAvailable(*this) || DiceOnTable(*this) == 0) {
    // Something must be set aside first, or nothing was rolled yet.
    if (!PanelShown) DrawPane(kPass, false);
  } else {
    EndTurn(true);
  }
}

void TenThouGame::EndTurn(bool bust) {
  const int seat = Current();
  if (bust) TurnScore[seat] = 0;
  // The shell hears the turn before the totals change. lastDieBonus is reported only when the
  // bonus grew past its start.
  shell_.TurnPlayed({.game = CoachGame::TenThou,
                     .seat = seat,
                     .points = TurnScore[seat],
                     .bust = bust,
                     .disaster = DisasterThisRoll,
                     .lastDieBonus = !bust && LastDieBonus > kStartingBonus});
  LastDieBonus = kStartingBonus;
  LastDieFirstTry = LastDieSecondTry = false;
  ScoredSinceRoll[1] = ScoredSinceRoll[2] = false;
  Player1ToMove = !Player1ToMove;
  ++CoachTurn;
  TotalScore[seat] += TurnScore[seat];
  TurnScore[seat] = 0;
  // Both have had the same number of turns when the one who began is to move again.
  bool ended = false;
  // Example: player 1 begins and reaches 10,200; the game goes on until player 2 has had his turn,
  // and only then are the totals compared.
  if (Player1ToMove == Player1First && (TotalScore[1] >= kWinningTotal || TotalScore[2] >= kWinningTotal)) {
    DrawScores(1);
    DrawScores(2);
    EndGame();
    ended = true;
    ReportChances();
  }
  // Only the dice still in play are gathered from the table; then all six go back into play for
  // the next turn.
  DieSet inPlay{};
  bool anyInPlay = false;
  for (int die = 1; die <= kDiceCount; ++die) {
    inPlay[die] = InPlay[die];
    anyInPlay = anyInPlay || InPlay[die];
  }
  if (anyInPlay) GatherDice(inPlay);
  InPlay.fill(true);
  InPlay[0] = false;
  OnTable.fill(false);
  TakeHistory.Clear();
  FirstRollOfTurn = true;
  if (!PanelShown) {
    DrawPane(kPass, false);
    ShowTurnChange();
  }
  // When the game ended, play does not continue, so the computer starts no turn under the end
  // panel.
  if (!ended) ContinuePlay();
}

void TenThouGame::EndGame() {
  // NewGameOnDismiss makes CurrentChances report the result as certain.
  NewGameOnDismiss = true;
  // Player1ToMove is now the player who began this game; the other begins the next.
  const std::string nextFirst = SeatName(Player1ToMove ? 2 : 1, true) + " IS FIRST NEXT GAME.";
  const PreferencesBlock& prefs = shell_.Preferences();
  if (TotalScore[1] == TotalScore[2]) {
    FillPanel({"IT'S A TIE!", "", "", nextFirst, "", "PRESS A KEY OR CLICK MOUSE TO CONTINUE"});
  } else {
    const int winner = TotalScore[1] > TotalScore[2] ? 1 : 2;
    FillPanel({SeatName(winner, true) + " WINS WITH " + std::to_string(TotalScore[winner]) + " POINTS!",
               nextFirst, "", "CLICK AN OPTION ON THE NEXT LINE", "",
               "\"PLAY\"   \"RESET PLAYERS\"   \"QUIT\""});
    // GameOver is set only for a win. A tie's panel offers no options.
    GameOver = true;
    // A computer's win is never entered.
    if (winner == 1) {
      InsertTopScore(NameText(prefs.Player1Name), TotalScore[1]);
    } else if (Level() == ComputerLevel::None) {
      InsertTopScore(NameText(prefs.Player2Name), TotalScore[2]);
    }
  }
  // A tie is reported with winner 0.
  shell_.GameFinished({CoachGame::TenThou, TotalScore[1], TotalScore[2],
                       TotalScore[1] > TotalScore[2]   ? 1
                       : TotalScore[1] < TotalScore[2] ? 2
                                                       : 0});
  ShowPanel();
  if (prefs.SoundEffectsOn != 0) {
    // The notes kNote1 to kNote1 + 7 play 100 ms apart.
    for (int k = 0; k < kNoteCount; ++k) {
      sounds_.PlaySoundEffect(kNote1 + k);
      Wait(kNotePauseMs);
    }
  }
  shell_.SavePreferences();
}

void TenThouGame::InsertTopScore(const std::string& name, std::int32_t score) {
  dakto::InsertTopScore(shell_.Preferences().TenThouTopScores, name, score);
}

void TenThouGame::ShowTenThouTopScores() {
  shell_.ShowTenThouTopScores();
}

void TenThouGame::NewGame() {
  shell_.GameBegun(CoachGame::TenThou);
  // A fresh sequence from real entropy for every game.
  GetPlatform().Reseed();
  MustRollAgain = false;
  InPlay.fill(true);
  InPlay[0] = false;
  OnTable.fill(false);
  LastDieFirstTry = LastDieSecondTry = false;
  LastDieBonus = kStartingBonus;
  TakeHistory.Clear();
  FirstRollOfTurn = true;
  GameOver = false;
  // The starting seat alternates from one new game to the next.
  Player1First = !Player1First;
  Player1ToMove = Player1First;
  ScoredSinceRoll[1] = ScoredSinceRoll[2] = false;
  TurnScore = {0, 0, 0};
  TotalScore = {0, 0, 0};
  CoachTurn = 1;
  DrawNames();
  DrawScores(1);
  DrawScores(2);
  ShowTurnChange();
  ContinuePlay();
}

void TenThouGame::ContinuePlay() {
  ReportChances();
  // The computer plays only in seat 2, only when a level is chosen, and only when no panel covers
  // the board.
  if (!PanelShown && Level() != ComputerLevel::None && !Player1ToMove) ComputerTurn();
}

ComputerLevel TenThouGame::Level() const {
  const PreferencesBlock& prefs = shell_.Preferences();
  // When several flags are set, the APPRENTICE is chosen first, then the MAGE, then the WIZARD.
  if (prefs.TenThouVsApprentice != 0) return ComputerLevel::Apprentice;
  if (prefs.TenThouVsMage != 0) return ComputerLevel::Mage;
  if (prefs.TenThouVsWizard != 0) return ComputerLevel::Wizard;
  return ComputerLevel::None;
}

std::string TenThouGame::SeatName(int seat, bool plateSpelling) const {
  const PreferencesBlock& prefs = shell_.Preferences();
  if (seat == 1) return NameText(prefs.Player1Name);
  switch (Level()) {
    case ComputerLevel::Apprentice:
      return plateSpelling ? "APPRENTICE" : "APRENTICE";
    case ComputerLevel::Mage:
      return "MAGE";
    case ComputerLevel::Wizard:
      return "WIZARD";
    case ComputerLevel::None:
      break;
  }
  return NameText(prefs.Player2Name);
}

}  // namespace dakto
