/*
 * Splits UTF-8 text into lines. Break turns break tags into newlines, decodes the text to code
 * points and passes each paragraph to BreakParagraph when wrapping is on. That measures with the
 * caller's advance function and encodes the finished lines back to UTF-8.
 */
#include "engine/ui/LineBreaker.h"

namespace {
const std::u32string kClosing =
    U"、。，．・：；？！ー～…‥）」』】〕〉》］｝〙〗’”ゝゞヽヾ々ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ!?),.:;]}%";
const std::u32string kOpening = U"（「『【〔〈《［｛〘〖‘“([{";

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// "<br>" (also "<br/>" and "<br />") is a forced break like "\n".
std::string ExpandBreaks(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    if (s[i] == '<') {
      for (const char* tag : {"<br>", "<br/>", "<br />", "<BR>"}) {
        size_t n = std::char_traits<char>::length(tag);
        if (s.compare(i, n, tag) == 0) {
          out += '\n';
          i += n;
          goto next;
        }
      }
    }
    // Dropping carriage returns makes "\r\n" count as one break.
    if (s[i] != '\r') out += s[i];
    ++i;
  next:;
  }
  return out;
}

// Fills lines greedily and goes back to the last allowed break on overflow. With characters 1 wide
// and maxWidth 5, "ab cdef" overflows at "e", is cut before "c" and gives "ab" and "cdef".
void BreakParagraph(const std::u32string& p, float maxWidth, const LineBreaker::Advance& advance,
                    std::vector<std::string>& out) {
  size_t n = p.size();
  auto canBreakBefore = [&](size_t i) {
    char32_t prev = p[i - 1], cur = p[i];
    // A break falls after a run of spaces, not before it, so the spaces stay on the old line,
    // where emit trims them.
    if (IsSpace(cur)) return false;
    if (LineBreaker::NoBreakBefore(cur) || LineBreaker::NoBreakAfter(prev)) return false;
    if (IsSpace(prev)) return true;
    return LineBreaker::IsWide(prev) || LineBreaker::IsWide(cur);
  };
  auto emit = [&](size_t from, size_t to) {
    while (to > from && IsSpace(p[to - 1])) --to;
    out.push_back(LineBreaker::Encode(p.substr(from, to - from)));
  };
  size_t start = 0, lastBreak = 0;
  float width = 0;
  for (size_t i = 0; i < n; ++i) {
    if (i > start && canBreakBefore(i)) lastBreak = i;
    width += advance(p[i]);
    // A line's first character is accepted even if it is too wide, so each cut lies beyond start
    // and the loop moves on. Spaces may overhang, as emit trims them.
    if (width <= maxWidth || i == start || IsSpace(p[i])) continue;
    // With no allowed break on the line, it is cut right before the overflowing character, even
    // inside a word.
    size_t cut = lastBreak > start ? lastBreak : i;
    emit(start, cut);
    start = cut;
    lastBreak = start;
    width = 0;
    // The characters from the cut through i move to the new line, so they are measured again; in
    // the example "cde" gives 3.
    for (size_t k = start; k <= i; ++k) width += advance(p[k]);
  }
  // An empty paragraph still emits one empty line, which preserves blank lines.
  emit(start, n);
}
}  // namespace

std::vector<std::string> LineBreaker::Break(const std::string& utf8, float maxWidth, const Advance& advance,
                                            bool wrap) {
  std::u32string text = Decode(ExpandBreaks(utf8));
  std::vector<std::string> lines;
  size_t from = 0;
  while (true) {
    size_t nl = text.find(U'\n', from);
    std::u32string para = text.substr(from, nl == std::u32string::npos ? std::u32string::npos : nl - from);
    if (wrap && maxWidth > 0)
      BreakParagraph(para, maxWidth, advance, lines);
    else
      lines.push_back(Encode(para));
    if (nl == std::u32string::npos) break;
    // Text ending in a newline leaves an empty last paragraph, and so an empty last line.
    from = nl + 1;
  }
  return lines;
}

bool LineBreaker::IsWide(char32_t c) {
  return (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool LineBreaker::NoBreakBefore(char32_t c) { return kClosing.find(c) != std::u32string::npos; }
bool LineBreaker::NoBreakAfter(char32_t c) { return kOpening.find(c) != std::u32string::npos; }

std::u32string LineBreaker::Decode(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // A zero length means the byte cannot start a sequence; the second test catches a sequence cut
    // off by the end of the text.
    if (len == 0 || i + len > s.size()) {
      out += U'\uFFFD';  // a stray byte: keep going rather than lose the rest of the text
      ++i;
      continue;
    }
    // The mask strips the length bits from the lead byte. For length 3 it is 0x0F, so E3 81 82
    // becomes 3, 1, 2 in six-bit steps: U+3042.
    char32_t cp = len == 1 ? c : c & (0x7F >> len);
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out += cp;
    i += len;
  }
  return out;
}

std::string LineBreaker::Encode(const std::u32string& t) {
  std::string out;
  for (char32_t c : t) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}
