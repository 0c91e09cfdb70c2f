/* Compares what an X window shows with a picture enlarged by whole pixels:
 * each pixel of the PNG becomes a SCALE x SCALE square, centred in the
 * window, and the rest of the window must be black. Prints how many of the
 * window's pixels differ and ends with status 0 only when none do.
 * Usage: x_pixels WINDOW_ID PICTURE.png SCALE */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The position of a colour mask's lowest bit, and its width. */
static int mask_shift(unsigned long mask) {
  int s = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++s;
  }
  return s;
}

static unsigned channel(unsigned long pixel, unsigned long mask) {
  unsigned long v = (pixel & mask) >> mask_shift(mask);
  unsigned long top = mask >> mask_shift(mask);
  return top ? (unsigned)(v * 255 / top) : 0;
}

int main(int argc, char** argv) {
  if (argc != 4) {
    fprintf(stderr, "usage: x_pixels WINDOW_ID PICTURE.png SCALE\n");
    return 2;
  }
  const int scale = atoi(argv[3]);
  png_image picture;
  memset(&picture, 0, sizeof picture);
  picture.version = PNG_IMAGE_VERSION;
  if (scale < 1 || !png_image_begin_read_from_file(&picture, argv[2])) {
    fprintf(stderr, "x_pixels: cannot read %s\n", argv[2]);
    return 2;
  }
  picture.format = PNG_FORMAT_RGB;
  unsigned char* rgb = malloc(PNG_IMAGE_SIZE(picture));
  if (!rgb || !png_image_finish_read(&picture, NULL, rgb, 0, NULL)) {
    fprintf(stderr, "x_pixels: cannot decode %s\n", argv[2]);
    return 2;
  }
  /* A blank picture would match a blank window: nothing would be compared. */
  size_t lit = 0;
  for (size_t i = 0; i < PNG_IMAGE_SIZE(picture); ++i) lit += rgb[i] != 0;
  if (lit == 0) {
    fprintf(stderr, "x_pixels: %s is all black\n", argv[2]);
    return 2;
  }
  Display* d = XOpenDisplay(NULL);
  if (!d) {
    fprintf(stderr, "x_pixels: no X display\n");
    return 2;
  }
  Window w = (Window)strtoul(argv[1], NULL, 0);
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, w, &a)) return 2;
  XImage* shown = XGetImage(d, w, 0, 0, (unsigned)a.width, (unsigned)a.height, AllPlanes, ZPixmap);
  if (!shown) {
    fprintf(stderr, "x_pixels: cannot read the window\n");
    return 2;
  }
  const int pw = (int)picture.width * scale, ph = (int)picture.height * scale;
  const int left = (a.width - pw) / 2, top = (a.height - ph) / 2;
  long differ = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const unsigned long p = XGetPixel(shown, x, y);
      const unsigned r = channel(p, shown->red_mask), g = channel(p, shown->green_mask), b = channel(p, shown->blue_mask);
      unsigned wr = 0, wg = 0, wb = 0;
      const int px = x - left, py = y - top;
      if (px >= 0 && py >= 0 && px < pw && py < ph) {
        const unsigned char* q = rgb + 3 * ((size_t)(py / scale) * picture.width + (size_t)(px / scale));
        wr = q[0];
        wg = q[1];
        wb = q[2];
      }
      if (r != wr || g != wg || b != wb) ++differ;
    }
  printf("%ld of %ld pixels differ (window %d x %d, picture at %d, %d)\n", differ, (long)a.width * a.height, a.width,
         a.height, left, top);
  XDestroyImage(shown);
  XCloseDisplay(d);
  free(rgb);
  return differ == 0 ? 0 : 1;
}
