#include "engine/core/Ray2D.h"

// Ray2D is header-only; this file keeps the one-class-per-file-pair layout.
