#include "tools/content-lint/PictureFiles.h"

#include <filesystem>
#include <fstream>

std::string PictureFiles::FileFor(const std::string& resourcePath) const {
  return (std::filesystem::path(_root) / (resourcePath + ".png")).string();
}

bool PictureFiles::Exists(const std::string& resourcePath) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(FileFor(resourcePath), ec);
}

std::optional<PictureFiles::Size> PictureFiles::SizeOf(const std::string& resourcePath) const {
  std::ifstream in(FileFor(resourcePath), std::ios::binary);
  unsigned char head[24];
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
  static const unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (int i = 0; i < 8; ++i) {
    if (head[i] != SIGNATURE[i]) return std::nullopt;
  }
  // The first chunk of every PNG is IHDR: big-endian width and height after its tag.
  auto be32 = [&](int at) {
    return static_cast<int>((uint32_t(head[at]) << 24) | (uint32_t(head[at + 1]) << 16) |
                            (uint32_t(head[at + 2]) << 8) | uint32_t(head[at + 3]));
  };
  if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return std::nullopt;
  return Size{be32(16), be32(20)};
}
