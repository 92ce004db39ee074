/*
 * Decodes a whole Ogg Vorbis file from memory in one call: vorbisfile pulls bytes through the
 * cursor callbacks, and each block it returns is appended to the output interleaved. Once the file
 * is open, a failure clears `ok` instead of returning, so that control still reaches ov_clear and
 * the partial samples are dropped.
 */
#include "engine/audio/ogg_vorbis.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace virir {
namespace {

// The offset stays within 0..bytes.size(): ReadMemory subtracts it from the size, which would wrap
// if it were larger.
struct MemoryCursor {
  std::span<const std::byte> bytes;
  size_t offset = 0;
};

// Follows fread in counting whole items, not bytes: with 10 bytes left and a size of 4, it copies
// two items and moves on by 8. At the end it returns 0.
size_t ReadMemory(void* dest, size_t size, size_t count, void* source) {
  auto* cursor = static_cast<MemoryCursor*>(source);
  if (size == 0) return 0;
  size_t left = cursor->bytes.size() - cursor->offset;
  size_t items = std::min(count, left / size);
  std::memcpy(dest, cursor->bytes.data() + cursor->offset, items * size);
  cursor->offset += items * size;
  return items;
}

// SEEK_SET leaves the base at 0. Standing exactly at the end is allowed, as vorbisfile goes there
// to learn the size; a target outside the data leaves the offset alone.
int SeekMemory(void* source, ogg_int64_t offset, int whence) {
  auto* cursor = static_cast<MemoryCursor*>(source);
  ogg_int64_t base = 0;
  if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(cursor->offset);
  if (whence == SEEK_END) base = static_cast<ogg_int64_t>(cursor->bytes.size());
  ogg_int64_t target = base + offset;
  if (target < 0 || target > static_cast<ogg_int64_t>(cursor->bytes.size())) return -1;
  cursor->offset = static_cast<size_t>(target);
  return 0;
}

long TellMemory(void* source) {
  return static_cast<long>(static_cast<MemoryCursor*>(source)->offset);
}

const char* OpenErrorText(int code) {
  switch (code) {
    case OV_ENOTVORBIS:
      return "not an Ogg Vorbis stream";
    case OV_EBADHEADER:
      return "damaged Vorbis header";
    case OV_EVERSION:
      return "unsupported Vorbis version";
    case OV_EREAD:
      return "could not be read";
    default:
      return "not a readable Ogg Vorbis file";
  }
}

}  // namespace

bool DecodeOggVorbis(std::span<const std::byte> bytes, DecodedPcm& out, std::string& error) {
  out = {};
  if (bytes.empty()) {
    error = "empty file";
    return false;
  }
  MemoryCursor cursor{bytes};
  // With no close callback, ov_clear frees only the codec's state and the bytes stay the caller's.
  ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
  OggVorbis_File file;
  if (int code = ov_open_callbacks(&cursor, &file, nullptr, 0, callbacks); code < 0) {
    error = OpenErrorText(code);
    return false;
  }

  bool ok = true;
  const vorbis_info* info = ov_info(&file, -1);
  out.channels = info->channels;
  out.sample_rate = static_cast<int>(info->rate);
  if (out.channels < 1 || out.channels > 2) {
    error = "has " + std::to_string(out.channels) + " channels; only mono and stereo are supported";
    ok = false;
  }
  // The length comes from the last page's header, which a damaged file can make absurd: trust it
  // only as far as the file's size could hold.
  const auto plausible = static_cast<ogg_int64_t>(bytes.size()) * 64;
  // A 1,000-byte file may claim up to 64,000 frames; beyond that only the reserve is skipped, and
  // decoding still goes ahead.
  if (ogg_int64_t total = ov_pcm_total(&file, -1); ok && total > 0 && total <= plausible) {
    out.interleaved.reserve(static_cast<size_t>(total) * out.channels);
  }

  int current_link = -1;
  while (ok) {
    float** pcm = nullptr;
    int link = 0;
    // May give fewer frames than asked. `pcm` points at the decoder's own buffers, one array for
    // each channel, good only until the next call.
    long frames = ov_read_float(&file, &pcm, 4096, &link);
    if (frames == 0) break;
    if (frames < 0) {
      // A hole means missing or damaged pages: the sound would play with a gap, so it is refused.
      error =
          frames == OV_HOLE ? "damaged data (a page is missing or corrupt)" : "damaged audio data";
      ok = false;
      break;
    }
    // A chained file can change format at each link. Starting from -1 makes the first block pass
    // this check as well.
    if (link != current_link) {
      const vorbis_info* link_info = ov_info(&file, link);
      if (link_info->channels != out.channels || link_info->rate != out.sample_rate) {
        error = "changes channel count or sample rate part way through";
        ok = false;
        break;
      }
      current_link = link;
    }
    for (long i = 0; i < frames; ++i) {
      for (int c = 0; c < out.channels; ++c) out.interleaved.push_back(pcm[c][i]);
    }
  }
  ov_clear(&file);
  if (ok && out.interleaved.empty()) {
    error = "contains no audio";
    ok = false;
  }
  if (!ok) out.interleaved.clear();
  return ok;
}

}  // namespace virir
