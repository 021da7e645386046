#include "engine/resources/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace {
constexpr size_t HEAD_BYTES = 24;  // signature, IHDR length and type, width, height

const char* FormatName(PictureHeader::Format format) {
  switch (format) {
    case PictureHeader::Format::Png: return "PNG";
    case PictureHeader::Format::Jpeg: return "JPEG";
    case PictureHeader::Format::Gif: return "GIF";
  }
  return "unknown";
}

void Fail(const std::string& line, const std::string& why, std::string* problem) {
  Log::Warning(line);
  if (problem) *problem = why;
}

// True when nothing refuses the picture; otherwise logs why.
bool Admitted(const std::string& why, const std::string& name, std::string* problem) {
  if (why.empty()) return true;
  Fail("picture refused: " + name + " (" + why + ")", why, problem);
  return false;
}


// Walks the chunks of an admitted PNG from its signature to its end chunk without reading
// their data, and rewinds; empty when every chunk lies within the source (otherwise the
// reason it cannot be decoded). The PNG reader
// spends minutes skipping a chunk that declares more bytes than the source holds, a few
// bytes at a time, so such a picture is refused before it reaches the reader.
std::string ChunkRefusal(SDL_RWops* rw) {
  const Sint64 size = SDL_RWsize(rw);
  Sint64 at = 8;  // past the signature
  std::string why;
  while (why.empty()) {
    unsigned char head[8];
    if (SDL_RWseek(rw, at, RW_SEEK_SET) != at || SDL_RWread(rw, head, 1, sizeof head) != sizeof head) {
      why = "it is cut short before its end chunk";
      break;
    }
    const uint32_t length = uint32_t{head[0]} << 24 | uint32_t{head[1]} << 16 | uint32_t{head[2]} << 8 | head[3];
    // length, type, data and check sum
    if (length > 0x7fffffffu || at + 12 + Sint64{length} > size) {
      why = "a chunk runs past the end of the picture";
      break;
    }
    if (head[4] == 'I' && head[5] == 'E' && head[6] == 'N' && head[7] == 'D') break;
    at += 12 + Sint64{length};
  }
  if (SDL_RWseek(rw, 0, RW_SEEK_SET) != 0 && why.empty()) why = "could not be read";
  return why;
}

// Reads the head of an open file, checks it and rewinds; empty when it may be decoded.
std::string HeadRefusal(SDL_RWops* rw, PictureHeader::Info* info) {
  Sint64 size = SDL_RWsize(rw);
  char head[HEAD_BYTES];
  size_t got = size < 0 ? 0 : SDL_RWread(rw, head, 1, sizeof head);
  if (size < 0 || SDL_RWseek(rw, 0, RW_SEEK_SET) != 0) return "could not be read";
  return PictureDecoder::Refusal(std::string_view(head, got), static_cast<uint64_t>(size), info);
}

// Decodes an admitted PNG or JPEG and closes the source; the pixels must have the size the header
// promised.
SDL_Surface* Decode(SDL_RWops* rw, const std::string& name, const PictureHeader::Info& info, std::string* problem) {
  const bool png = info.format == PictureHeader::Format::Png;
  if (std::string why = png ? ChunkRefusal(rw) : ""; !why.empty()) {
    SDL_RWclose(rw);
    Fail("picture could not be decoded: " + name + " (" + why + ")", why, problem);
    return nullptr;
  }
  SDL_Surface* s = png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
  SDL_RWclose(rw);
  if (s && (s->w != info.width || s->h != info.height)) {
    SDL_FreeSurface(s);
    SDL_SetError("the pixels differ in size from the header");
    s = nullptr;
  }
  if (!s) {
    std::string why = IMG_GetError();
    Fail("picture could not be decoded: " + name + " (" + why + ")", why, problem);
  }
  return s;
}

SDL_RWops* OpenFile(const std::string& file, const std::string& name, std::string* problem) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) Fail("picture not found: " + name, "not found", problem);
  return rw;
}
}  // namespace

std::string PictureDecoder::Refusal(std::string_view head, uint64_t size, PictureHeader::Info* info, Formats formats) {
  if (size > MAX_BYTES)
    return "it is " + std::to_string(size) + " bytes, more than the " + std::to_string(MAX_BYTES >> 20) + " MiB limit";
  const bool jpeg = formats == Formats::PngOrJpeg;
  auto header = PictureHeader::Probe(jpeg ? head : head.substr(0, HEAD_BYTES));
  if (!header) return jpeg ? "not a PNG or JPEG picture" : "not a PNG picture";
  bool taken = header->format == PictureHeader::Format::Png || (jpeg && header->format == PictureHeader::Format::Jpeg);
  if (!taken)
    return std::string("a ") + FormatName(header->format) + " picture; only " + (jpeg ? "PNG and JPEG are" : "PNG is") +
           " read";
  if (header->width > MAX_SIDE || header->height > MAX_SIDE)
    return "it declares " + std::to_string(header->width) + "x" + std::to_string(header->height) +
           " pixels, more than the " + std::to_string(MAX_SIDE) + "x" + std::to_string(MAX_SIDE) + " limit";
  if (info) *info = *header;
  return {};
}

std::string PictureDecoder::FileRefusal(const std::string& file, PictureHeader::Info* info) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return "not found";
  std::string why = HeadRefusal(rw, info);
  SDL_RWclose(rw);
  return why;
}

std::optional<PictureHeader::Info> PictureDecoder::ProbeFile(const std::string& file, const std::string& name) {
  SDL_RWops* rw = OpenFile(file, name, nullptr);
  if (!rw) return std::nullopt;
  PictureHeader::Info info{};
  bool admitted = Admitted(HeadRefusal(rw, &info), name, nullptr);
  SDL_RWclose(rw);
  if (!admitted) return std::nullopt;
  return info;
}

SDL_Surface* PictureDecoder::DecodeFile(const std::string& file, const std::string& name, std::string* problem) {
  // One open file serves both the check and the decode, so what is decoded is what was
  // checked.
  SDL_RWops* rw = OpenFile(file, name, problem);
  if (!rw) return nullptr;
  PictureHeader::Info info{};
  if (!Admitted(HeadRefusal(rw, &info), name, problem)) {
    SDL_RWclose(rw);
    return nullptr;
  }
  return Decode(rw, name, info, problem);
}

SDL_Surface* PictureDecoder::DecodeBytes(const void* data, size_t size, const std::string& name,
                                         std::string* problem, Formats formats) {
  PictureHeader::Info info{};
  std::string_view head(static_cast<const char*>(data), data ? size : 0);
  if (!Admitted(Refusal(head, size, &info, formats), name, problem)) return nullptr;
  // Admitted bytes are at most the byte limit, far below the int SDL takes.
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (!rw) {
    std::string why = SDL_GetError();
    Fail("picture could not be read: " + name + " (" + why + ")", why, problem);
    return nullptr;
  }
  return Decode(rw, name, info, problem);
}
