/*
 * Decodes Ogg Vorbis step by step from bytes it does not own: Open reads the headers and fixes the
 * format, then Seek and Read share one decoder position. `file_` is set as Open's last act, so
 * after a failed Open the reader is closed, Seek returns false and Read reports Damaged.
 */
#include "engine/audio/ogg_vorbis_reader.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace virir {

namespace {

// SeekMemory keeps the offset from passing the end, which the unsigned subtraction in ReadMemory
// relies on.
struct MemoryCursor {
  std::span<const std::byte> bytes;
  size_t offset = 0;
};

// Returns whole items as fread does; a tail shorter than one item is left unread.
size_t ReadMemory(void* dest, size_t size, size_t count, void* source) {
  auto* cursor = static_cast<MemoryCursor*>(source);
  if (size == 0) return 0;
  const size_t left = cursor->bytes.size() - cursor->offset;
  const size_t items = std::min(count, left / size);
  std::memcpy(dest, cursor->bytes.data() + cursor->offset, items * size);
  cursor->offset += items * size;
  return items;
}

// Returns 0 on success and -1, with the offset unmoved, when the target lies outside the bytes.
int SeekMemory(void* source, ogg_int64_t offset, int whence) {
  auto* cursor = static_cast<MemoryCursor*>(source);
  ogg_int64_t base = 0;
  if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(cursor->offset);
  if (whence == SEEK_END) base = static_cast<ogg_int64_t>(cursor->bytes.size());
  const ogg_int64_t target = base + offset;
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

// The codec keeps a pointer to `cursor`, so both sit in one heap object, whose address stays the
// same when Open moves the unique_ptr. `open` makes the destructor call ov_clear only after a
// successful open.
struct OggVorbisReader::File {
  MemoryCursor cursor;
  OggVorbis_File ov{};
  bool open = false;
  ~File() {
    if (open) ov_clear(&ov);
  }
};

OggVorbisReader::OggVorbisReader() = default;
OggVorbisReader::~OggVorbisReader() = default;

bool OggVorbisReader::Open(std::span<const std::byte> bytes, std::string& error) {
  // Closes any earlier file first, so a failure below cannot leave the old one readable.
  file_.reset();
  if (bytes.empty()) {
    error = "empty file";
    return false;
  }
  auto file = std::make_unique<File>();
  file->cursor.bytes = bytes;
  ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
  // On failure the codec has cleaned up after itself.
  if (int code = ov_open_callbacks(&file->cursor, &file->ov, nullptr, 0, callbacks); code < 0) {
    error = OpenErrorText(code);
    return false;
  }
  file->open = true;
  const vorbis_info* info = ov_info(&file->ov, -1);
  // Set before the check, so a refused file still changes these two.
  channels_ = info->channels;
  sample_rate_ = static_cast<int>(info->rate);
  if (channels_ < 1 || channels_ > 2) {
    error = "has " + std::to_string(channels_) + " channels; only mono and stereo are supported";
    // Dropping the local `file` here runs ov_clear through its destructor.
    return false;
  }
  // The length comes from the last page's header, which a damaged file can make absurd.
  const auto plausible = static_cast<ogg_int64_t>(bytes.size()) * 64;
  const ogg_int64_t total = ov_pcm_total(&file->ov, -1);
  // An error code from the codec is negative and so becomes -1 too, as does a total of 0.
  length_ = total > 0 && total <= plausible ? total : -1;
  file_ = std::move(file);
  return true;
}

bool OggVorbisReader::Seek(int64_t frame) {
  // ov_pcm_seek gives 0 for success and an error for a frame outside the file.
  return file_ && ov_pcm_seek(&file_->ov, static_cast<ogg_int64_t>(frame)) == 0;
}

OggVorbisReader::ReadResult OggVorbisReader::Read(float* out, int64_t max_frames, int64_t& frames) {
  frames = 0;
  if (!file_) return ReadResult::Damaged;
  float** pcm = nullptr;
  int link = 0;
  // One call yields at most 4096 frames and often fewer, so a caller that wants more must loop.
  // Taking the minimum in 64 bits keeps a large request from overflowing the int.
  const int ask = static_cast<int>(std::min<int64_t>(max_frames, 4096));
  const long got = ov_read_float(&file_->ov, &pcm, ask, &link);
  if (got == 0) return ReadResult::End;
  // A hole means missing or damaged pages: the sound would play with a gap.
  if (got < 0) return ReadResult::Damaged;
  const vorbis_info* info = ov_info(&file_->ov, link);
  // Checked before copying, so a block in another format leaves `out` untouched and `frames` at 0.
  if (info->channels != channels_ || info->rate != sample_rate_) return ReadResult::Damaged;
  for (long i = 0; i < got; ++i) {
    for (int c = 0; c < channels_; ++c) *out++ = pcm[c][i];
  }
  frames = got;
  return ReadResult::Frames;
}

}  // namespace virir
