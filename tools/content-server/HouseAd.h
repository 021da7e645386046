#pragma once
#include <string>

// The in-house ad answer: the root's house.json is a template of the JSON object the ad
// server sends back. Its "image_url" may name a picture of this server by a relative
// path, which becomes an absolute URL here; every other member is passed on unchanged.
class HouseAd {
 public:
  static constexpr const char* TEMPLATE_FILE = "house.json";

  // serverBase is "http://127.0.0.1:PORT". False with a reason when the template is not a
  // JSON object or its image_url is not a string.
  static bool Answer(const std::string& templateText, const std::string& serverBase, std::string& answer,
                     std::string& error);
};
