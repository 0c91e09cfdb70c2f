// A play frame crowded with everything at once, for the drawing benchmark.
#pragma once

void build_busy_frame();
