// Unit helpers shared by the enemies, their bullets and the stage scripts.
#pragma once

#include <cstdint>

// Whole pixels to position units (1024 per pixel).
constexpr int32_t px(int32_t pixels) { return pixels * 1024; }
