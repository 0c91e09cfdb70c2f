// Game over and ending.
#pragma once

void run_end_screen();
