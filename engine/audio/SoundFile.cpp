/*
 * Turns a sound file into raw 16-bit samples in memory. DecodeSoundFile peeks at the first four
 * bytes to pick a decoder: a file that opens with an Ogg page goes to libvorbis, everything else
 * to SDL's WAV loader, whose error therefore also covers unknown formats. Both decoders fill the
 * same Pcm16. On failure `out` may already be partly filled, so it counts only after a true
 * result.
 */
#include "engine/audio/SoundFile.h"

#include <SDL2/SDL_audio.h>
#include <SDL2/SDL_error.h>
#include <vorbis/vorbisfile.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {
namespace {

bool DecodeWav(const std::filesystem::path& file, Pcm16& out, std::string& why) {
    SDL_AudioSpec wav{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &wav, &data, &length)) {
        why = std::string("not a WAV or Ogg Vorbis file: ") + SDL_GetError();
        return false;
    }
    // More than two channels become stereo while the rate stays the file's own, so the conversion
    // changes only sample format and channel count.
    out.channels = wav.channels == 1 ? 1 : 2;
    out.frequency = wav.freq;
    SDL_AudioCVT cvt;
    const int needed = SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_S16SYS,
                                         static_cast<Uint8>(out.channels), wav.freq);
    if (needed < 0) {
        why = std::string("cannot convert its samples: ") + SDL_GetError();
        SDL_FreeWAV(data);
        return false;
    }
    // SDL converts in place, so the buffer needs len_mult times the input to hold the widest
    // intermediate form. The resize after converting cuts it to the real length: 1000 bytes of
    // 8-bit mono end as 2000.
    out.bytes.resize(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    if (length > 0)
        std::memcpy(out.bytes.data(), data, length);
    SDL_FreeWAV(data);
    if (needed == 1) {
        cvt.buf = out.bytes.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0) {
            why = std::string("cannot convert its samples: ") + SDL_GetError();
            return false;
        }
        out.bytes.resize(static_cast<std::size_t>(cvt.len_cvt));
    } else {
        out.bytes.resize(length);
    }
    return true;
}

bool DecodeOggVorbis(const std::filesystem::path& file, Pcm16& out, std::string& why) {
    auto vorbis = std::make_unique<OggVorbis_File>();
    // A failed ov_fopen closes what it opened; after a successful one ov_clear does.
    if (ov_fopen(file.c_str(), vorbis.get()) != 0) {
        why = "not an Ogg Vorbis stream libvorbis can read";
        return false;
    }
    // Declared after `vorbis` and so destroyed before it: ov_clear runs on every return below
    // while the struct's memory still exists.
    const std::unique_ptr<OggVorbis_File, int (*)(OggVorbis_File*)> opened(vorbis.get(), &ov_clear);
    const vorbis_info* info = ov_info(opened.get(), -1);
    if (!info || info->channels < 1 || info->channels > 2) {
        why = "an Ogg Vorbis stream of more than two channels";
        return false;
    }
    out.channels = info->channels;
    out.frequency = static_cast<int>(info->rate);
    const ogg_int64_t frames = ov_pcm_total(opened.get(), -1);
    if (frames > 0)
        out.bytes.reserve(static_cast<std::size_t>(frames) * 2u * out.channels);
    constexpr int kBigEndian = std::endian::native == std::endian::big ? 1 : 0;
    char chunk[16384];
    int section = 0;
    while (true) {
        // One call may fill only part of the chunk, so just `read` bytes are appended and a short
        // read does not end the loop; 0 does.
        const long read = ov_read(opened.get(), chunk, sizeof chunk, kBigEndian, 2, 1, &section);
        if (read == 0)
            break;
        if (read < 0) {
            why = "its Ogg Vorbis stream is damaged (libvorbis error " + std::to_string(read) + ")";
            return false;
        }
        out.bytes.insert(out.bytes.end(), chunk, chunk + read);
    }
    return true;
}

// A file that cannot be opened or has fewer than four bytes answers false, which leaves it to the
// WAV reader to report why.
bool StartsWithOggPage(const std::filesystem::path& file) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"),
                                                       &std::fclose);
    char magic[4] = {};
    return in && std::fread(magic, 1, sizeof magic, in.get()) == sizeof magic &&
           std::memcmp(magic, "OggS", 4) == 0;
}

}  // namespace

bool DecodeSoundFile(const std::filesystem::path& file, Pcm16& out, std::string& why) {
    const bool decoded =
        StartsWithOggPage(file) ? DecodeOggVorbis(file, out, why) : DecodeWav(file, out, why);
    if (!decoded)
        return false;
    if (out.bytes.empty()) {
        why = "the sound file holds no samples";
        return false;
    }
    return true;
}

}  // namespace engine
