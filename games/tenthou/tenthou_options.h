#pragma once

namespace dakto {

class GameShell;
class TenThouGame;

// The 10,000 options (a click on a name plate, or RESET PLAYERS on a panel): the second seat,
// the APPRENTICE, MAGE, WIZARD or a second person, and a new name for either player. Each change
// restarts the game with a starting player drawn anew. True when anything changed.
bool RunTenThouOptions(GameShell& shell, TenThouGame& game);

}  // namespace dakto
