#include "engine/platform/ShareTarget.h"

#include <emscripten.h>

#include <stdexcept>

// 1: handed to the browser's share sheet; 0: written to the clipboard; -1: neither exists.
// Both finish later; a refusal then (the player closed the sheet) is only logged.
EM_JS(int, zk_share_text, (const char* textPtr), {
  var text = UTF8ToString(textPtr);
  if (navigator.share) {
    navigator.share({text: text}).catch(function(err) { console.warn('zuiketsu: share:', err); });
    return 1;
  }
  if (navigator.clipboard && navigator.clipboard.writeText) {
    navigator.clipboard.writeText(text).catch(function(err) { console.warn('zuiketsu: clipboard:', err); });
    return 0;
  }
  return -1;
});

bool ShareTarget::Deliver(const std::string& content) {
  int how = zk_share_text(content.c_str());
  if (how < 0) throw std::runtime_error("the browser has neither a share sheet nor a clipboard");
  return how == 0;
}
