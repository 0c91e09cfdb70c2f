// Inside the platform layer: the player's screenshot key.
#pragma once

// Copies the framebuffer and writes it under screenshots/ on another thread.
void take_player_screenshot();
// Waits for a screenshot still being written (at shutdown).
void finish_player_screenshots();
