/*
 * Packs bytes with zlib and turns them into Base64 text and back. Gzip and Gunzip differ only in
 * setup: both hand a prepared stream to Pump, which calls the given zlib step until it reports the
 * end of the stream. The Base64 pair needs no library and regroups bits, three bytes to four
 * digits.
 */
#include "engine/base/packing.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>

#include "engine/base/error.h"
#include "engine/base/object.h"

namespace hg {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kGzipWindow = MAX_WBITS + 16;
// A few damaged bytes must not be able to fill the memory.
constexpr size_t kLargestOutput = size_t{256} << 20;

std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int flush) {
  stream.next_in = reinterpret_cast<const Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  std::string output;
  std::array<char, 16384> chunk;
  int status = Z_OK;
  // Z_OK means that more output is to come. Input that stops early makes inflate return
  // Z_BUF_ERROR, which ends the loop and fails below. The limit is tested between chunks.
  while (status == Z_OK && output.size() < kLargestOutput) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    status = step(&stream, flush);
    output.append(chunk.data(), chunk.size() - stream.avail_out);
  }
  if (status != Z_STREAM_END) {
    Fail("The gzip data is damaged or too large.");
  }
  return output;
}

}  // namespace

std::string Gzip(std::string_view bytes) {
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
  // Frees zlib's state even when Pump throws.
  const ScopeExit release([&stream] { deflateEnd(&stream); });
  return Pump(stream, bytes, deflate, Z_FINISH);
}

std::string Gunzip(std::string_view packed) {
  z_stream stream{};
  inflateInit2(&stream, kGzipWindow);
  const ScopeExit release([&stream] { inflateEnd(&stream); });
  return Pump(stream, packed, inflate, Z_NO_FLUSH);
}

std::string EncodeBase64(std::string_view bytes) {
  std::string text;
  for (size_t start = 0; start < bytes.size(); start += 3) {
    const std::string_view three = bytes.substr(start, 3);
    unsigned bits = 0;
    for (size_t i = 0; i < 3; ++i) {
      bits = bits << 8 | (i < three.size() ? static_cast<unsigned char>(three[i]) : 0u);
    }
    for (size_t i = 0; i < 4; ++i) {
      // A group of n bytes gives n + 1 digits. "M" is 0x4D, so bits is 0x4D0000, the digits are 19
      // and 16, and the text is "TQ==".
      text += i <= three.size() ? kAlphabet[bits >> (18 - 6 * i) & 63] : '=';
    }
  }
  return text;
}

std::string DecodeBase64(std::string_view text) {
  const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
  if (text.size() % 4 != 0 || text.size() - digits.size() > 2 || digits.find_first_not_of(kAlphabet) != digits.npos) {
    Fail("The text is not Base64.");
  }
  std::string bytes;
  unsigned bits = 0;
  int bitCount = 0;
  for (const char digit : digits) {
    bits = bits << 6 | static_cast<unsigned>(kAlphabet.find(digit));
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      // The cast keeps the low eight bits. For "TQ==" the twelve bits 1232 shifted by 4 give 77,
      // "M", and the last four bits are dropped.
      bytes += static_cast<char>(bits >> bitCount);
    }
  }
  return bytes;
}

}  // namespace hg
