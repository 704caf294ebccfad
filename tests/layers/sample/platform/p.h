// Runs up: the platform knows nothing above it.
#include "media/m.h"
