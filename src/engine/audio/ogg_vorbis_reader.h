#pragma once
// Reads Ogg Vorbis held in memory a few frames at a time, with sample-exact seeking: the one place
// that sees the codec's headers. A whole decode at load and a stream played from its ring both go
// through it, so the two give the same samples.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace virir {

class OggVorbisReader {
 public:
  /// What Read gives besides frames.
  enum class ReadResult { Frames, End, Damaged };

  OggVorbisReader();
  ~OggVorbisReader();
  OggVorbisReader(const OggVorbisReader&) = delete;
  OggVorbisReader& operator=(const OggVorbisReader&) = delete;

  /// Reads the headers of a file that must outlive the reader. False with `error` set (a short
  /// reason, without the file's name) when it is no readable Ogg Vorbis.
  bool Open(std::span<const std::byte> bytes, std::string& error);
  bool IsOpen() const { return file_ != nullptr; }

  int Channels() const { return channels_; }
  int SampleRate() const { return sample_rate_; }
  /// Frames in the file from its last page, trusted only as far as the file's size could hold;
  /// -1 when it is unknown or absurd.
  int64_t LengthFrames() const { return length_; }

  /// Goes to frame `frame`, so that the next Read starts exactly there.
  bool Seek(int64_t frame);
  /// Decodes at most `max_frames` interleaved frames into `out` (Channels() floats a frame), and
  /// sets `frames` to how many. A file whose channel count or rate changes part way is Damaged.
  ReadResult Read(float* out, int64_t max_frames, int64_t& frames);

 private:
  struct File;  // the codec's state and where it reads; on the heap, as the codec keeps its address
  std::unique_ptr<File> file_;
  int channels_ = 0;
  int sample_rate_ = 0;
  int64_t length_ = -1;
};

}  // namespace virir
