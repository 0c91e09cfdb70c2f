// The set pieces every stage shares (set-piece rows 30 to 35): item
// carriers, gunships and the raider, painted into whichever start-up sheet
// the catalogue puts their cells on.
#pragma once

#include <cairo.h>

void paint_shared_setpieces(cairo_t* cr, const char* sheet);
