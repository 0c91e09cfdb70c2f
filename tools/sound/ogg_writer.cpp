/*
 * Encodes stereo float samples as a 44.1 kHz Ogg Vorbis file in the usual libvorbis order. It sets
 * up the VBR encoder and comment tags, then sends the three header packets and flushes them onto
 * their own pages. It then feeds the audio in 4096-sample chunks, pulling analysed blocks out as
 * packets and writing each page once it fills. write_pages serves both the header flush and the
 * audio pages. The right channel is read at the left channel's indices, so it must hold at least
 * as many samples.
 */
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>

namespace {

bool write_pages(std::FILE* f, ogg_stream_state& os, bool flush) {
  ogg_page page;
  // Flushing forces out a partial page, while pageout returns only pages that are full.
  while (flush ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
    if (std::fwrite(page.header, 1, page.header_len, f) != static_cast<size_t>(page.header_len))
      return false;
    if (std::fwrite(page.body, 1, page.body_len, f) != static_cast<size_t>(page.body_len))
      return false;
  }
  return true;
}

}  // namespace

bool write_ogg(const std::string& path, const std::vector<float>& left,
               const std::vector<float>& right, float quality, std::uint32_t serial,
               const std::string& title) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;

  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 2, 44100, quality) != 0) {
    vorbis_info_clear(&vi);
    std::fclose(f);
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "TITLE", title.c_str());
  vorbis_comment_add_tag(&vc, "ARTIST", "KORVANE");

  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  // ogg_stream_init takes an int, so the serial keeps only its low 31 bits: 0x80000001 becomes 1.
  ogg_stream_init(&os, static_cast<int>(serial & 0x7fffffff));

  bool ok = true;
  {
    ogg_packet header, header_comment, header_code;
    vorbis_analysis_headerout(&vd, &vc, &header, &header_comment, &header_code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &header_comment);
    ogg_stream_packetin(&os, &header_code);
    ok = write_pages(f, os, true);
  }

  // Feed the samples in chunks; after the last chunk an empty write marks the
  // end of the stream, and the encoder is drained until its final packet.
  const size_t total = left.size();
  const size_t chunk = 4096;
  size_t pos = 0;
  bool finished_input = false;
  bool eos = false;
  while (ok && !eos) {
    if (pos < total) {
      size_t n = std::min(chunk, total - pos);
      float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      for (size_t i = 0; i < n; ++i) {
        buffer[0][i] = left[pos + i];
        buffer[1][i] = right[pos + i];
      }
      vorbis_analysis_wrote(&vd, static_cast<int>(n));
      pos += n;
    } else if (!finished_input) {
      vorbis_analysis_wrote(&vd, 0);
      finished_input = true;
    }
    bool produced = false;
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        produced = true;
        ogg_stream_packetin(&os, &op);
        if (!write_pages(f, os, false)) ok = false;
        if (op.e_o_s) eos = true;
      }
    }
    // Ends the loop even if no packet ever carries the end-of-stream flag.
    if (finished_input && !produced) break;  // nothing more will come
  }
  if (ok) ok = write_pages(f, os, true);

  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  // The close result counts too, because buffered bytes can fail to reach the file at that point.
  ok = std::fclose(f) == 0 && ok;
  return ok;
}
