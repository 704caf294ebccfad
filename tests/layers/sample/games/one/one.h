#include "shell/s.h"
