#include "games/one/one.h"
#include "games/two/two.h"
// Tests stand on top.
#include "tests/host/host.h"
