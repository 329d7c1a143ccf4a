#include "engine/core/Ray.h"

// Ray is header-only; this file keeps the one-class-per-file-pair layout.
