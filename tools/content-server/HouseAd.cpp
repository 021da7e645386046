/*
 * Parses the template text, makes a relative image_url absolute and dumps the object again; on
 * failure only error is written.
 */
#include "tools/content-server/HouseAd.h"

#include <cctype>
#include <nlohmann/json.hpp>

namespace {

bool HasScheme(const std::string& url) {
  auto colon = url.find(':');
  // The slash makes "a/b:c.png" relative despite its colon.
  if (colon == std::string::npos || colon == 0) return false;
  for (size_t i = 0; i < colon; ++i)
    if (!std::isalnum(static_cast<unsigned char>(url[i])) && url[i] != '+' && url[i] != '-' && url[i] != '.')
      return false;
  return true;
}

}  // namespace

bool HouseAd::Answer(const std::string& templateText, const std::string& serverBase, std::string& answer,
                     std::string& error) {
  // With exceptions off, malformed text gives a discarded value, which the is_object check
  // rejects.
  nlohmann::json j = nlohmann::json::parse(templateText, nullptr, false);
  if (!j.is_object()) {
    error = std::string(TEMPLATE_FILE) + " is not a JSON object";
    return false;
  }
  // A template without image_url is allowed: it makes the server answer without one.
  if (j.contains("image_url")) {
    if (!j["image_url"].is_string()) {
      error = "image_url in " + std::string(TEMPLATE_FILE) + " is not a string";
      return false;
    }
    std::string image = j["image_url"].get<std::string>();
    // One slash joins the parts: "a.png" and "/a.png" both end up as serverBase plus "/a.png".
    if (!HasScheme(image)) j["image_url"] = serverBase + (image.rfind('/', 0) == 0 ? "" : "/") + image;
  }
  answer = j.dump();
  return true;
}
