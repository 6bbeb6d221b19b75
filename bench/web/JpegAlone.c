// libjpeg alone, in the browser: each seed's four pictures of the sample set (preloaded at
// /obr), read at once and decoded whole, as the least a question of the sample set can cost
// there (its pictures are no larger than their boxes, so a question decodes them whole too).
// Prints the time a question takes, median and fastest of its rounds, for
// bench/web/question_cost.js to set beside the program's own.

#include <emscripten.h>
#include <stdio.h> // before jpeglib.h, which needs FILE and size_t
#include <stdlib.h>

#include <jpeglib.h>

enum { Slots = 4, Rounds = 9, MaxSeeds = 64 };

static int Decode(const char* path) {
  FILE* file = fopen(path, "rb");
  if (file == NULL)
    return 0;
  fseek(file, 0, SEEK_END);
  const long size = ftell(file);
  fseek(file, 0, SEEK_SET);
  unsigned char* bytes = malloc((size_t)size);
  if (fread(bytes, 1, (size_t)size, file) != (size_t)size) {
    fclose(file);
    free(bytes);
    return 0;
  }
  fclose(file);
  struct jpeg_decompress_struct decoder;
  struct jpeg_error_mgr errors;
  decoder.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&decoder);
  jpeg_mem_src(&decoder, bytes, (unsigned long)size);
  jpeg_read_header(&decoder, TRUE);
  decoder.out_color_space = JCS_EXT_BGRX;
  jpeg_start_decompress(&decoder);
  JSAMPLE* row = malloc((size_t)decoder.output_width * 4);
  while (decoder.output_scanline < decoder.output_height)
    jpeg_read_scanlines(&decoder, &row, 1);
  jpeg_finish_decompress(&decoder);
  jpeg_destroy_decompress(&decoder);
  free(row);
  free(bytes);
  return 1;
}

static int Compare(const void* a, const void* b) {
  const double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

int main(void) {
  double perQuestion[Rounds];
  int seeds = 0;
  for (int round = 0; round < Rounds; ++round) {
    const double started = emscripten_get_now();
    seeds = 0;
    for (int seed = 0; seed < MaxSeeds; ++seed) {
      int decoded = 0;
      for (int slot = 0; slot < Slots; ++slot) {
        char path[64];
        snprintf(path, sizeof path, "/obr/%d/%d.jpg", slot, seed);
        decoded += Decode(path);
      }
      seeds += decoded > 0;
    }
    perQuestion[round] = (emscripten_get_now() - started) / seeds;
  }
  qsort(perQuestion, Rounds, sizeof perQuestion[0], Compare);
  printf("libjpeg alone: %.3f ms a question (median of %d rounds of %d seeds; fastest %.3f ms)\n",
         perQuestion[Rounds / 2], Rounds, seeds, perQuestion[0]);
  return 0;
}
