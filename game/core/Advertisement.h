/*
 * A plain record of text identifiers without logic; AdvertisementData holds one for each platform,
 * and a field that is not filled stays empty.
 */
#pragma once
#include <string>

// The ad identifiers of one platform.
class Advertisement {
 public:
  std::string MAX_REWARD;
  std::string MAX_INTERSTIAL;
  std::string MAX_BANNER;
  std::string ADMOB_APPID;
  std::string ADMOB_RECTANGLE;
  std::string ADMOB_RECTANGLE_2;
  std::string ADMOB_RECTANGLE_3;
  std::string ADMOB_RECTANGLE_4;
  std::string ADMOB_RECTANGLE_5;
  std::string ADGENE_RECTANGLE;
  std::string HOUSE;
  std::string GA_GAME_KEY;
  std::string GA_SECRET_KEY;
};
