#include "games/one/one.h"
#include "shell/s.h"
// Another game.
#include "games/two/two.h"
