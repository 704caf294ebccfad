#include "games/two/two.h"
  #  include "app/window.h"  // runs up
#include <vector>
