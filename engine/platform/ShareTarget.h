#pragma once
#include <string>

// Where the share sheet's text goes on this platform: on the desktop the clipboard; in the
// browser the browser's own share sheet where it has one, else the page's clipboard.
namespace ShareTarget {
// Hands the text over. True when it went to a clipboard (the game then says so in a notice);
// raises std::runtime_error when it cannot be handed over.
bool Deliver(const std::string& content);
}  // namespace ShareTarget
