// Numbered placeholder cells for the pictures that are not painted yet.
#pragma once

#include <cairo.h>

// Paints every placeholder run that the catalogue places on `sheet`.
void paint_placeholder_runs(cairo_t* cr, const char* sheet);
