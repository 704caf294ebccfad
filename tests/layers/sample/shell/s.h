// Runs up: the shared part knows no game.
#include "games/one/one.h"
#include "media/m.h"
