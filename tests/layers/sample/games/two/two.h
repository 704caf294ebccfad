// Picks a backend.
#include "platform/sdl/backend.h"
