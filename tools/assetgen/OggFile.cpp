/*
 * Encodes mono float samples as an Ogg Vorbis file. The encoder object holds the codec and
 * container state, and the save function drives it in a fixed order: headers, then the samples in
 * chunks, then one empty chunk that ends the stream. Samples pass through libvorbis's analysis and
 * come out as packets, which libogg gathers into pages that go to the file as soon as they are
 * complete.
 */
#include "tools/assetgen/OggFile.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

#include "tools/assetgen/Synth.h"

namespace assetgen {

namespace {

constexpr float kQuality = 0.3f;
// Fixed, so a build writes the same file every time.
constexpr int kStreamSerial = 0x7474;
constexpr int kChunk = 4096;

// Owns libvorbis's and libogg's encoder state, released in reverse order.
class Encoder {
  public:
    explicit Encoder(const std::filesystem::path& file) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, 1, kSampleRate, kQuality) != 0) {
            // The destructor does not run when the constructor throws, so info_ has to be cleared
            // here.
            vorbis_info_clear(&info_);
            throw std::runtime_error("cannot set up the Vorbis encoder for " + file.string());
        }
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, kStreamSerial);
    }
    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    // dsp_ keeps the address of info_, and block_ that of dsp_, so a copy would point into the
    // original and both destructors would free the same memory.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    void writeHeaders(std::ofstream& out) {
        ogg_packet identification, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &identification);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        // The audio starts on a page of its own, as decoders expect.
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) {
            write(out, page);
        }
    }

    // An empty span ends the stream.
    void encode(const float* samples, int count, std::ofstream& out) {
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp_, count);
            for (int i = 0; i < count; ++i) {
                buffer[0][i] = std::clamp(samples[i], -1.0f, 1.0f);
            }
        }
        // libvorbis takes a count of 0 as the end of the input; the last blocks then come out of
        // the loop below.
        vorbis_analysis_wrote(&dsp_, count);
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                // pageout holds packets back until a page is full enough, but releases the rest
                // once the end-of-stream packet is in, so no final flush of pages is needed.
                while (ogg_stream_pageout(&stream_, &page) != 0) {
                    write(out, page);
                }
            }
        }
    }

  private:
    static void write(std::ofstream& out, const ogg_page& page) {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }

    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
};

}  // namespace

void saveOgg(const std::vector<float>& samples, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    Encoder encoder(file);
    encoder.writeHeaders(out);
    // 10000 samples go in as 4096, 4096 and 1808.
    for (std::size_t at = 0; at < samples.size(); at += kChunk) {
        const auto count = static_cast<int>(std::min<std::size_t>(kChunk, samples.size() - at));
        encoder.encode(samples.data() + at, count, out);
    }
    encoder.encode(nullptr, 0, out);
    out.flush();
    // A failed open or write leaves the stream in a failed state, so this one check after the
    // flush covers them all.
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace assetgen
