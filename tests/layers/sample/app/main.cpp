#include "app/window.h"
#include "platform/sdl/backend.h"
