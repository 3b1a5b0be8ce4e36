#include "AudioTestFiles.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <fstream>
#include <numbers>

#include <unistd.h>

namespace tg::test {
namespace {

void Put(std::vector<std::byte>& out, std::string_view text) {
    for (char c : text) out.push_back(static_cast<std::byte>(c));
}

void PutLE(std::vector<std::byte>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::byte>(value >> (8 * i)));
}

void PutPage(std::vector<std::byte>& out, const ogg_page& page) {
    const auto* header = reinterpret_cast<const std::byte*>(page.header);
    const auto* body = reinterpret_cast<const std::byte*>(page.body);
    out.insert(out.end(), header, header + page.header_len);
    out.insert(out.end(), body, body + page.body_len);
}

} // namespace

std::vector<std::byte> WavBytes(int frequency, int channels, int bits, std::span<const std::uint8_t> data) {
    const auto blockAlign = static_cast<std::uint32_t>(channels * bits / 8);
    const auto size = static_cast<std::uint32_t>(data.size());
    std::vector<std::byte> out;
    Put(out, "RIFF");
    PutLE(out, 36 + size, 4);
    Put(out, "WAVEfmt ");
    PutLE(out, 16, 4);
    PutLE(out, 1, 2); // PCM
    PutLE(out, static_cast<std::uint32_t>(channels), 2);
    PutLE(out, static_cast<std::uint32_t>(frequency), 4);
    PutLE(out, static_cast<std::uint32_t>(frequency) * blockAlign, 4);
    PutLE(out, blockAlign, 2);
    PutLE(out, static_cast<std::uint32_t>(bits), 2);
    Put(out, "data");
    PutLE(out, size, 4);
    for (auto b : data) out.push_back(static_cast<std::byte>(b));
    return out;
}

std::vector<std::byte> Wav16(int frequency, int channels, std::span<const std::int16_t> samples) {
    std::vector<std::uint8_t> data;
    for (auto s : samples) {
        data.push_back(static_cast<std::uint8_t>(s & 0xff));
        data.push_back(static_cast<std::uint8_t>((s >> 8) & 0xff));
    }
    return WavBytes(frequency, channels, 16, data);
}

std::vector<std::byte> ToneOgg(int frequency, int channels, int frames) {
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, channels, frequency, 0.3f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::vector<std::byte> out;
    ogg_page page;
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &header, &comments, &codebooks);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &codebooks);
    while (ogg_stream_flush(&stream, &page)) PutPage(out, page);

    float** buffer = vorbis_analysis_buffer(&dsp, frames);
    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < frames; ++i)
            buffer[c][i] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * i / frequency));
    vorbis_analysis_wrote(&dsp, frames);
    vorbis_analysis_wrote(&dsp, 0);
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            while (ogg_stream_pageout(&stream, &page)) PutPage(out, page);
        }
    }
    while (ogg_stream_flush(&stream, &page)) PutPage(out, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

TempFile::TempFile(std::string_view fileName, std::span<const std::byte> bytes)
    : path_(std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_" + std::string(fileName))) {
    std::ofstream(path_, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

LogCapture::LogCapture() {
    Log::SetSink([this](LogLevel level, std::string_view line) { lines.emplace_back(level, std::string(line)); });
}

LogCapture::~LogCapture() { Log::SetSink({}); }

bool LogCapture::Has(LogLevel level, std::string_view part) const {
    for (const auto& [l, text] : lines)
        if (l == level && text.find(part) != std::string::npos) return true;
    return false;
}

} // namespace tg::test
