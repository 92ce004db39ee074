/*
 * Builds audio test input in memory: a sine, a checked clip, joined sample runs and a complete Ogg
 * Vorbis file. Samples are interleaved floats, so channel c of frame f sits at f * channels + c.
 * The encoder queues three header packets first, then audio in blocks, then an end mark, and
 * appends finished pages to one byte vector.
 */
#include "audio_test_data.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace virir::test {

std::vector<float> Sine(double hz, double amplitude, int64_t frames, int channels,
                        int sample_rate) {
  std::vector<float> out;
  out.reserve(frames * channels);
  for (int64_t i = 0; i < frames; ++i) {
    // The phase comes from the frame index, not a running sum, so rounding does not pile up over a
    // long sine.
    auto v = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * i / sample_rate));
    for (int c = 0; c < channels; ++c) out.push_back(v);
  }
  return out;
}

std::shared_ptr<const AudioClip> MakeClip(std::vector<float> interleaved, int channels,
                                          const std::string& name) {
  auto result = AudioClip::FromSamples(name, std::move(interleaved), channels);
  if (!result) throw std::runtime_error(result.error);
  return result.clip;
}

std::vector<std::byte> EncodeOggVorbis(const std::vector<float>& interleaved, int channels,
                                       int sample_rate) {
  std::vector<std::byte> file;
  auto append = [&](const ogg_page& page) {
    auto put = [&](const unsigned char* p, long n) {
      for (long i = 0; i < n; ++i) file.push_back(static_cast<std::byte>(p[i]));
    };
    put(page.header, page.header_len);
    put(page.body, page.body_len);
  };

  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, channels, sample_rate, 0.5f) != 0) {
    throw std::runtime_error("vorbis encoder refused the format");
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);

  ogg_packet header, header_comment, header_code;
  vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment, &header_code);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &header_comment);
  ogg_stream_packetin(&stream, &header_code);
  // Flushing closes a page that is not yet full: Vorbis in Ogg needs the audio to begin on a fresh
  // page after the headers.
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) append(page);

  auto drain = [&] {
    ogg_packet packet;
    // One write may complete no block or several, so this runs until the encoder wants more input.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) append(page);
      }
    }
  };
  const int64_t frames = static_cast<int64_t>(interleaved.size()) / channels;
  for (int64_t done = 0; done < frames;) {
    // 2500 frames go in as 1024, 1024 and 452.
    const int64_t n = std::min<int64_t>(1024, frames - done);
    float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
    for (int64_t i = 0; i < n; ++i) {
      for (int c = 0; c < channels; ++c) buffer[c][i] = interleaved[(done + i) * channels + c];
    }
    vorbis_analysis_wrote(&dsp, static_cast<int>(n));
    done += n;
    drain();
  }
  // Writing zero frames marks the end of the stream. The encoder then gives up the blocks it still
  // held back, so a last drain has to follow.
  vorbis_analysis_wrote(&dsp, 0);
  drain();
  while (ogg_stream_flush(&stream, &page) != 0) append(page);

  // The info goes last, because the dsp state refers to it.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return file;
}

std::vector<float> Concat(std::vector<float> a, const std::vector<float>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace virir::test
