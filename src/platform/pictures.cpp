// Picture handles: sheets loaded from Windows bitmaps and rectangles cut from
// them. A handle packs a slot index (low 20 bits) and the slot's generation
// (the bits above), so a handle kept after its picture was deleted never
// reaches the picture that reuses its slot.
#ifndef __EMSCRIPTEN__
#include <SDL.h>
#endif

#include <cstring>

#include "platform/file_formats.h"
#include "platform/picture_store.h"
#include "platform/platform.h"

namespace {

constexpr int index_bits = 20;
constexpr int index_mask = (1 << index_bits) - 1;
constexpr uint32_t max_generation = 2047;  // keeps every handle positive

struct Slot {
  std::shared_ptr<const Sheet> sheet;
  int x = 0, y = 0, w = 0, h = 0;
  uint32_t generation = 0;
  bool live = false;
};

std::vector<Slot> slots;
std::vector<int> free_slots;
int live_count = 0;
int file_loads = 0;

int add_slot(std::shared_ptr<const Sheet> sheet, int x, int y, int w, int h) {
  int index;
  if (!free_slots.empty()) {
    index = free_slots.back();
    free_slots.pop_back();
  } else {
    if (slots.size() > static_cast<size_t>(index_mask)) return -1;
    index = static_cast<int>(slots.size());
    slots.emplace_back();
  }
  Slot& s = slots[index];
  s.generation = s.generation % max_generation + 1;
  s.sheet = std::move(sheet);
  s.x = x;
  s.y = y;
  s.w = w;
  s.h = h;
  s.live = true;
  ++live_count;
  return static_cast<int>(s.generation << index_bits) | index;
}

Slot* slot_of(int handle) {
  if (handle <= 0) return nullptr;
  int index = handle & index_mask;
  uint32_t generation = static_cast<uint32_t>(handle) >> index_bits;
  if (index >= static_cast<int>(slots.size())) return nullptr;
  Slot& s = slots[index];
  if (!s.live || s.generation != generation) return nullptr;
  return &s;
}

// The largest picture we take, a side; the biggest sheet of the game is far
// below it. A header claiming more is a broken or hostile file.
constexpr int64_t max_picture_side = 8192;
// Room for the largest picture at 32 bits a pixel, its headers and palette.
constexpr size_t max_picture_file_bytes = static_cast<size_t>(max_picture_side * max_picture_side * 4) + 65536;

// Whether a Windows bitmap's header describes a picture we take: at most
// max_picture_side a side, and no more pixels than the file holds data for.
// Checked before any pixel memory is given out, as a 54-byte file may claim
// 30000 x 30000.
bool plausible_bitmap(const std::vector<uint8_t>& b) {
  if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return false;
  const uint32_t data_at = le32(&b[10]);
  const uint32_t info_size = le32(&b[14]);
  int64_t w, h, bits;
  uint32_t compression = 0;
  if (info_size == 12) {  // the old OS/2 header: 16-bit sizes
    w = le16(&b[18]);
    h = le16(&b[20]);
    bits = le16(&b[24]);
  } else {
    if (info_size < 40 || b.size() < 54) return false;
    w = static_cast<int32_t>(le32(&b[18]));
    h = static_cast<int32_t>(le32(&b[22]));  // negative: rows top-down
    bits = le16(&b[28]);
    compression = le32(&b[30]);
  }
  if (h < 0) h = -h;
  if (w < 1 || h < 1 || w > max_picture_side || h > max_picture_side || bits < 1 || bits > 32) return false;
  if (data_at >= b.size()) return false;
  const int64_t data_bytes = static_cast<int64_t>(b.size() - data_at);
  constexpr uint32_t rle8 = 1, rle4 = 2;
  if (compression == rle8 || compression == rle4) return w * h <= data_bytes / 2 * 255;  // a run: 2 bytes, <= 255 px
  const int64_t row_bytes = (w * bits + 31) / 32 * 4;
  return row_bytes * h <= data_bytes;
}

#ifdef __EMSCRIPTEN__
std::shared_ptr<Sheet> sheet_from_file(const std::vector<uint8_t>& bytes) {
  auto sheet = std::make_shared<Sheet>();
  std::vector<uint32_t> px;
  if (!decode_bmp(bytes, &sheet->w, &sheet->h, &px)) return nullptr;
  sheet->px.resize(px.size());
  for (size_t i = 0; i < px.size(); ++i) sheet->px[i] = px[i] == 0x00FF00FFu ? 0u : (px[i] | solid_alpha);
  return sheet;
}
#else
std::shared_ptr<Sheet> sheet_from_surface(SDL_Surface* loaded) {
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!s) return nullptr;
  auto sheet = std::make_shared<Sheet>();
  sheet->w = s->w;
  sheet->h = s->h;
  sheet->px.resize(static_cast<size_t>(s->w) * s->h);
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                            static_cast<size_t>(y) * static_cast<size_t>(s->pitch));
    for (int x = 0; x < s->w; ++x) {
      uint32_t rgb = row[x] & 0x00FFFFFFu;
      sheet->px[static_cast<size_t>(y) * s->w + x] = rgb == 0x00FF00FFu ? 0u : (rgb | solid_alpha);
    }
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return sheet;
}
#endif

}  // namespace

bool find_picture(int handle, PictureView* view, std::shared_ptr<const Sheet>* keep) {
  Slot* s = slot_of(handle);
  if (!s) return false;
  if (keep) *keep = s->sheet;
  view->origin = s->sheet->px.data() + static_cast<size_t>(s->y) * s->sheet->w + s->x;
  view->stride = s->sheet->w;
  view->w = s->w;
  view->h = s->h;
  return true;
}

int add_sheet(std::shared_ptr<const Sheet> sheet) {
  int w = sheet->w, h = sheet->h;
  return add_slot(std::move(sheet), 0, 0, w, h);
}

int load_picture(const std::string& path) {
  std::vector<uint8_t> bytes;
  bool whole = false;
  if (!read_regular_file(path, max_picture_file_bytes, &bytes, &whole) || !whole || !plausible_bitmap(bytes)) return -1;
#ifdef __EMSCRIPTEN__
  std::shared_ptr<Sheet> sheet = sheet_from_file(bytes);
#else
  SDL_Surface* loaded = SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!loaded) return -1;
  std::shared_ptr<Sheet> sheet = sheet_from_surface(loaded);
  SDL_FreeSurface(loaded);
#endif
  if (!sheet || sheet->w <= 0 || sheet->h <= 0) return -1;
  ++file_loads;
  return add_sheet(std::move(sheet));
}

int make_picture(int w, int h, const uint32_t* pixels) {
  if (w <= 0 || h <= 0) return -1;
  auto sheet = std::make_shared<Sheet>();
  sheet->w = w;
  sheet->h = h;
  sheet->px.resize(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < sheet->px.size(); ++i) {
    uint32_t rgb = pixels[i] & 0x00FFFFFFu;
    sheet->px[i] = rgb == 0x00FF00FFu ? 0u : (rgb | solid_alpha);
  }
  return add_sheet(std::move(sheet));
}

int cut_picture(int sheet_handle, int x, int y, int w, int h) {
  Slot* s = slot_of(sheet_handle);
  if (!s || w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > s->w || y + h > s->h) return -1;
  return add_slot(s->sheet, s->x + x, s->y + y, w, h);
}

int cut_picture_grid(int sheet, int count, int per_row, int rows, int w, int h, int* out) {
  int result = 0;
  for (int i = 0; i < count; ++i) {
    int cx = per_row > 0 ? i % per_row : 0;
    int cy = per_row > 0 ? i / per_row : 0;
    out[i] = cy < rows ? cut_picture(sheet, cx * w, cy * h, w, h) : -1;
    if (out[i] <= 0) result = -1;
  }
  return result;
}

void delete_picture(int handle) {
  Slot* s = slot_of(handle);
  if (!s) return;
  s->sheet.reset();
  s->live = false;
  --live_count;
  free_slots.push_back(handle & index_mask);
}

void delete_all_pictures() {
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].live) {
      slots[i].sheet.reset();
      slots[i].live = false;
      free_slots.push_back(static_cast<int>(i));
    }
  }
  live_count = 0;
}

bool picture_size(int handle, int* w, int* h) {
  Slot* s = slot_of(handle);
  if (!s) return false;
  *w = s->w;
  *h = s->h;
  return true;
}

int picture_count() { return live_count; }
int picture_files_loaded() { return file_loads; }
