/*
 * Keeps the play state and clock of a source without needing a sound device, and turns WAV files
 * into 16-bit clips. Play and Stop reset the clock and Advance moves it on, while a backend picks
 * up restarts from the play count and one-shots from the pending list. LoadWav walks the chunks
 * first and converts samples only once the format has been accepted.
 */
#include "platform/audio/Audio.h"

#include <cstring>
#include <fstream>

namespace engine {

void AudioSource::Play() {
    playing_ = clip != nullptr;
    time_ = 0;
    ++playCount_;
}

void AudioSource::Stop() {
    playing_ = false;
    time_ = 0;
}

void AudioSource::PlayOneShot(AudioClip* c, float volumeScale) {
    if (c) pendingOneShots.push_back({c, volumeScale});
}

void AudioSource::Advance(float dt) {
    if (!playing_) return;
    if (!clip) {
        playing_ = false;
        return;
    }
    // A negative pitch counts as 0: the clock stands still and does not run backwards.
    time_ += dt * (pitch > 0 ? pitch : 0);
    // Leaving here for an empty clip also protects the wrap below, which would subtract 0 for
    // ever.
    if (clip->length <= 0) {
        if (!loop) playing_ = false;
        return;
    }
    if (time_ >= clip->length) {
        // Wrapping keeps the remainder: 4.5 s into a 2 s loop becomes 0.5 s.
        if (loop)
            while (time_ >= clip->length) time_ -= clip->length;
        else {
            playing_ = false;
            time_ = 0;
        }
    }
}

namespace {
std::uint32_t U32(const unsigned char* p) {
    // The top byte is widened to unsigned first, since shifting it as an int could run into the
    // sign bit.
    return p[0] | p[1] << 8 | p[2] << 16 | (std::uint32_t)p[3] << 24;
}
std::uint16_t U16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
}  // namespace

bool LoadWav(const std::string& path, AudioClip& clip, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot open";
        return false;
    }
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), {});
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) || std::memcmp(d.data() + 8, "WAVE", 4)) {
        why = "not a WAV file";
        return false;
    }
    int channels = 0, rate = 0, bits = 0, format = 0;
    size_t pos = 12;
    const unsigned char* data = nullptr;
    size_t dataSize = 0;
    while (pos + 8 <= d.size()) {
        std::uint32_t size = U32(&d[pos + 4]);
        const unsigned char* body = &d[pos + 8];
        size_t avail = d.size() - pos - 8;
        if (size > avail)
            size = static_cast<std::uint32_t>(avail);  // truncated: take what is there
        if (!std::memcmp(&d[pos], "fmt ", 4) && size >= 16) {
            format = U16(body);
            channels = U16(body + 2);
            rate = static_cast<int>(U32(body + 4));
            bits = U16(body + 14);
        } else if (!std::memcmp(&d[pos], "data", 4)) {
            data = body;
            dataSize = size;
        }
        // Chunk bodies are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        pos += 8 + size + (size & 1);
    }
    if (format != 1 || channels < 1 || channels > 2 || rate <= 0 || (bits != 8 && bits != 16)) {
        why = "unsupported WAV format (PCM 8 or 16 bit, mono or stereo)";
        return false;
    }
    if (!data) {
        why = "no sample data";
        return false;
    }
    size_t bytesPer = bits / 8;
    size_t count = dataSize / bytesPer;
    clip.samples.resize(count);
    // 8-bit samples are unsigned around 128, so 0 becomes -32768 and 255 becomes 32512.
    for (size_t i = 0; i < count; ++i)
        clip.samples[i] = bits == 16 ? static_cast<std::int16_t>(U16(data + i * 2))
                                     : static_cast<std::int16_t>((data[i] - 128) << 8);
    clip.channels = channels;
    clip.sampleRate = rate;
    clip.length = static_cast<float>(count / channels) / static_cast<float>(rate);
    clip.path = path;
    return true;
}

}  // namespace engine
