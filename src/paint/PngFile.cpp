// The PNG layout: the signature, then IHDR, IDAT and IEND chunks, each with its length and CRC.
#include "paint/PngFile.h"

#include <new>

#include <zlib.h>

namespace {

void AppendBigEndian(std::string& Out, uint32_t Value) {
  for (const int Shift : {24, 16, 8, 0})
    Out += static_cast<char>((Value >> Shift) & 0xFF);
}

void AppendChunk(std::string& Out, const char (&Type)[5], std::string_view Data) {
  AppendBigEndian(Out, static_cast<uint32_t>(Data.size()));
  const std::size_t Start = Out.size();
  Out.append(Type, 4);
  Out += Data;
  const auto* Bytes = reinterpret_cast<const Bytef*>(Out.data() + Start);
  AppendBigEndian(Out, static_cast<uint32_t>(crc32(crc32(0, nullptr, 0), Bytes, static_cast<uInt>(Out.size() - Start))));
}

// The rows, each behind its filter byte: "up" (the difference from the row above), which turns the
// drawing's plain areas and straight edges into runs of zeros that deflate well.
std::string FilteredRows(int Width, int Height, std::span<const uint8_t> Rgba) {
  const auto W = static_cast<std::size_t>(Width);
  std::string Rows;
  Rows.reserve((W * 3 + 1) * static_cast<std::size_t>(Height));
  for (std::size_t Row = 0; Row < static_cast<std::size_t>(Height); ++Row) {
    Rows += '\x02';
    const uint8_t* Line = Rgba.data() + Row * W * 4;
    for (std::size_t Column = 0; Column < W; ++Column)
      for (std::size_t Channel = 0; Channel < 3; ++Channel) {
        const uint8_t Above = Row > 0 ? Line[Column * 4 + Channel - W * 4] : 0;
        Rows += static_cast<char>(static_cast<uint8_t>(Line[Column * 4 + Channel] - Above));
      }
  }
  return Rows;
}

std::string Deflated(const std::string& Data) {
  uLongf Size = compressBound(static_cast<uLong>(Data.size()));
  std::string Out(Size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(Out.data()), &Size, reinterpret_cast<const Bytef*>(Data.data()),
                static_cast<uLong>(Data.size()), 6) != Z_OK)
    throw std::bad_alloc();
  Out.resize(Size);
  return Out;
}

}  // namespace

std::string PngFile(int Width, int Height, std::span<const uint8_t> Rgba) {
  std::string Out("\x89PNG\r\n\x1A\n", 8);
  std::string Header;
  AppendBigEndian(Header, static_cast<uint32_t>(Width));
  AppendBigEndian(Header, static_cast<uint32_t>(Height));
  // 8 bits a channel, RGB, deflate, adaptive filtering, no interlace.
  Header += std::string("\x08\x02\x00\x00\x00", 5);
  AppendChunk(Out, "IHDR", Header);
  AppendChunk(Out, "IDAT", Deflated(FilteredRows(Width, Height, Rgba)));
  AppendChunk(Out, "IEND", "");
  return Out;
}
