/*
 * Boots the whole game against a scripted HTTP server and drives it frame by frame, checking how
 * the house ad moves through its phases, from downloading to shown or removed. The helpers at the
 * top build picture bytes, good and bad, which Boot puts behind server routes before it creates
 * the game. Until then steps frames and calls Ad() after each one, which refreshes the shared
 * state, log and highest alpha that the assertions read. A test must therefore go through Until or
 * Ad() after an action before it looks at state or the log.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include <SDL.h>
#include <SDL_image.h>

#include "game/ads/AdManager.h"
#include "tests/support/GameHarness.h"
#include "tests/support/PictureBombs.h"
#include "tests/support/ScriptedServer.h"
#include "tests/tools/ChildProcess.h"

// The in-house interstitial over the real scene, against a loopback ad server: the answer
// with both links, the taps, every failure the player must never see, and the fade speed.
namespace {

// Reads in binary mode so that picture bytes arrive unchanged. A file that can't be opened gives
// an empty string, not an error, so a wrong name shows up later as a refused picture.
std::string ReadSample(const std::string& name) {
  std::ifstream in(std::string(ZK_SOURCE_DIR) + "/content/" + name, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A PNG header declaring 5000x5000 pixels, followed by nothing a decoder could use.
std::string HugePngHeader() {
  // The explicit length keeps the zero bytes, at which a plain C string would end: 8 signature
  // bytes, 4 for the chunk length (0x0d = 13) and 4 for "IHDR" make 16.
  std::string h("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  // The 13 bytes of the header chunk: width and height are 0x1388 = 5000 each, stored high byte
  // first, then bit depth 8, colour type 6 (RGBA) and three zeros.
  h += std::string("\0\0\x13\x88\0\0\x13\x88\x08\x06\0\0\0", 13);
  return h + std::string(64, 'x');
}

// The sample picture as a JPEG, as ad servers often send it.
std::string SampleAsJpeg() {
  std::string png = ReadSample("house_ad.png");
  // The stream reads straight from png without copying it, so png must stay alive during the load.
  // The final 1 makes the loader close the stream, also when it fails.
  SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
  if (!s) return {};
  TempDir dir;
  std::string file = dir.file("ad.jpg");
  IMG_SaveJPG(s, file.c_str(), 80);
  SDL_FreeSurface(s);
  std::ifstream in(file, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A JPEG whose frame declares 5000x5000 pixels.
std::string HugeJpegHeader() {
  // Start-of-image marker, then a baseline frame of length 17 with 8-bit samples, height and width
  // 0x1388 = 5000 and 3 components. The zeros fill the place of the component data, so the size
  // can be read but no picture can be decoded.
  return PictureBombs::Bytes({0xFF, 0xD8, 0xFF, 0xC0, 0, 17, 8, 0x13, 0x88, 0x13, 0x88, 3}) + std::string(64, '\0');
}

// A PNG of one colour and the given size.
std::string PlainPng(int w, int h) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 40, 40, 255));
  // A memory stream can't grow, so the buffer has to hold the whole PNG. 8 MiB is enough even for
  // 4096x4096, 64 MiB of raw pixels, because a single colour compresses very well.
  std::string bytes(8 << 20, '\0');
  SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 0 leaves the stream open after saving. Its position is then the number of bytes written,
  // to which the buffer is cut before the stream is closed.
  IMG_SavePNG_RW(surface, rw, 0);
  bytes.resize(static_cast<size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(surface);
  return bytes;
}

// Fixture for one or more boots per test. Boot doesn't clear the log or maxAlpha, so a test that
// boots in a loop resets whichever of them it checks.
class HouseAd : public ::testing::Test {
 protected:
  // Serves the content, the ad answer (with "{base}" standing for the server's address),
  // the sample picture and two bad ones, and boots the game against them.
  void Boot(const std::string& answer, int status = 200, const std::string& adUrl = "") {
    server.Serve("/stages.json", 200, GameHarness::MinimalDocument());
    std::string body = answer;
    // Each pass searches from the start again and replaces the 6 characters of "{base}". The loop
    // ends because the server's address doesn't contain that text itself.
    for (size_t at; (at = body.find("{base}")) != std::string::npos;) body.replace(at, 6, server.url(""));
    server.Serve("/house", status, body);
    server.Serve("/ad.png", 200, ReadSample("house_ad.png"), "image/png");
    server.Serve("/huge.png", 200, HugePngHeader(), "image/png");
    server.Serve("/ad.jpg", 200, SampleAsJpeg(), "image/jpeg");
    server.Serve("/huge.jpg", 200, HugeJpegHeader(), "image/jpeg");
    server.Serve("/ad.gif", 200, PictureBombs::GIF, "image/gif");
    // An empty adUrl means this server's own /house route; a test passes another address to keep
    // the ad request from reaching it.
    GameHarness::nextAdUrl = adUrl.empty() ? server.url("/house") : adUrl;
    game = std::make_unique<GameHarness>(server.url("/stages.json"));
  }

  // Frames, with a little real time for the transfers, until the house ad entry satisfies
  // the condition. Keeps every log line and the highest alpha seen.
  bool Until(const std::function<bool(const nlohmann::json&)>& done, int maxFrames = 3000) {
    // The condition is checked after every single frame, so a phase lasting only a few frames is
    // still seen. The default 3000 passes are 50 s of game time at 60 frames a second and at least
    // 3 s of real time; after that the caller gets false.
    for (int i = 0; i < maxFrames; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      game->Frames(1);
      if (done(Ad())) return true;
    }
    return false;
  }
  // Not a plain getter: it replaces state, appends the snapshot's log lines and raises maxAlpha.
  // Alpha is sampled only here, so frames stepped with game->Advance() alone don't count towards
  // the maximum.
  nlohmann::json Ad() {
    state = game->State();
    for (auto& line : state["log"]) log.push_back(line["text"].get<std::string>());
    for (auto& ad : state["ads"])
      if (ad["format"] == "house") {
        maxAlpha = std::max(maxAlpha, ad["alpha"].get<float>());
        return ad;
      }
    ADD_FAILURE() << "no house entry in the ads list";
    return {};
  }
  // Searches for a part of a line, and only in lines that an earlier Ad() call has collected.
  bool Logged(const std::string& text) const {
    for (auto& line : log)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  static bool Phase(const nlohmann::json& ad, const char* phase) { return ad["phase"] == phase; }

  // Declared before game, so it is destroyed after it: the server still answers while the game
  // shuts down.
  ScriptedServer server;
  std::unique_ptr<GameHarness> game;
  nlohmann::json state;
  std::vector<std::string> log;
  float maxAlpha = 0;
};

TEST_F(HouseAd, BothLinksFadeThePictureInAndATapOpensOnlyAWebLinkAndRemovesTheAd) {
  // The second link uses a scheme that isn't a web address: the tap must still remove the ad but
  // leave the list of opened links empty.
  struct Case {
    const char* appUrl;
    bool opens;
  } cases[] = {{"https://zuiketsu.example/app", true}, {"javascript:alert(1)", false}};
  for (const Case& c : cases) {
    log.clear();
    // The numeric "note" is an extra field that is not a string; the ad has to appear in spite of
    // it.
    Boot(std::string(R"({"image_url":"{base}/ad.png","app_url":")") + c.appUrl + R"(","note":7})");
    ASSERT_TRUE(Until([](const nlohmann::json& ad) { return Phase(ad, "shown"); })) << c.appUrl;
    nlohmann::json ad = Ad();
    EXPECT_TRUE(ad["visible"]);
    EXPECT_EQ(ad["alpha"], 1.0);
    EXPECT_EQ(ad["imageUrl"], server.url("/ad.png"));
    EXPECT_EQ(ad["position"], (nlohmann::json{0.0, 0.0})) << "ShowKZAD moved the ad into place";
    auto picture = game->Do({{"cmd", "find"}, {"path", "AdManager/AdCanvas/AdImage"}});
    EXPECT_EQ(picture["rect"]["w"], 600) << "the picture's own pixel size";
    EXPECT_EQ(picture["rect"]["h"], 900);

    game->Advance(0.5);  // a press in the ad's first half second is refused
    auto tap = game->Do({{"cmd", "tap"}, {"path", "AdManager/AdCanvas/AdImage"}});
    EXPECT_TRUE(tap["hit"]);
    ad = Ad();
    EXPECT_EQ(ad["phase"], "removed") << c.appUrl;
    // Braces around a single string build a JSON array with one element, so this demands exactly
    // one opened link, not merely that the link is among them.
    EXPECT_EQ(state["openedUrls"], c.opens ? nlohmann::json{c.appUrl} : nlohmann::json::array()) << c.appUrl;
    // Ends this game before the next Boot. Assigning over the pointer would construct the second
    // game while the first was still alive.
    game.reset();
  }
}

TEST_F(HouseAd, AJpegPictureIsShownAtItsPixelSizeLikeAPng) {
  Boot(R"({"image_url":"{base}/ad.jpg","app_url":"https://zuiketsu.example/app"})");
  // Also stops on "removed", so a rejected JPEG fails at the next check with its phase instead of
  // waiting out all the frames.
  ASSERT_TRUE(Until([](const nlohmann::json& ad) { return Phase(ad, "shown") || Phase(ad, "removed"); }));
  EXPECT_EQ(Ad()["phase"], "shown");
  auto picture = game->Do({{"cmd", "find"}, {"path", "AdManager/AdCanvas/AdImage"}});
  EXPECT_EQ(picture["rect"]["w"], 600);
  EXPECT_EQ(picture["rect"]["h"], 900);
}

TEST_F(HouseAd, TheCloseControlRemovesTheAdWithoutOpeningTheLink) {
  Boot(R"({"image_url":"{base}/ad.png","app_url":"https://zuiketsu.example/app"})");
  ASSERT_TRUE(Until([](const nlohmann::json& ad) { return Phase(ad, "shown"); }));
  game->Advance(0.5);
  EXPECT_TRUE(game->Do({{"cmd", "tap"}, {"path", "AdManager/AdCanvas/AdImage/btn_close"}})["hit"]);
  EXPECT_EQ(Ad()["phase"], "removed");
  EXPECT_TRUE(state["openedUrls"].empty());
}

TEST_F(HouseAd, WhileItsPictureDownloadsTheInvisibleAdLetsTapsThrough) {
  // Shared between the test and the server's handler thread, hence atomic. The handler holds its
  // own reference, so the flag outlives a test body that ends early.
  auto release = std::make_shared<std::atomic<bool>>(false);
  server.server().Get("/slow.png", [release](const httplib::Request&, httplib::Response& res) {
    // Holds the picture back until the test releases it. The limit of 5000 waits of 1 ms lets the
    // handler finish even if an assertion fails before the release.
    for (int i = 0; i < 5000 && !*release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    res.set_content(ReadSample("house_ad.png"), "image/png");
  });
  Boot(R"({"image_url":"{base}/slow.png","app_url":"https://zuiketsu.example/app"})");
  ASSERT_TRUE(Until([](const nlohmann::json& ad) { return Phase(ad, "downloading"); }));
  EXPECT_TRUE(game->Do({{"cmd", "tap"}, {"path", "Canvas/Layers/TopLayer/btn_start"}})["hit"]);
  *release = true;
  ASSERT_TRUE(Until([](const nlohmann::json& ad) { return Phase(ad, "shown"); }));
  EXPECT_FALSE(game->Do({{"cmd", "tap"}, {"path", "Canvas/Layers/TopLayer/btn_start"}})["hit"])
      << "the shown ad covers the screen";
}

// The close control keeps its size and stays on the canvas whatever the picture's size,
// and it closes the ad once the ad has been up for half a second.
TEST_F(HouseAd, TheCloseControlKeepsItsSizeAndStaysOnTheCanvasForAnyPicture) {
  // The extremes of what is accepted: 4096 is the largest side allowed, 1 pixel the thinnest
  // strip, and 8x8 a tiny picture. 600x900 is the sample's size.
  struct Case {
    int w, h;
  } cases[] = {{600, 900}, {4096, 4096}, {1, 4096}, {4096, 1}, {8, 8}};
  for (const Case& c : cases) {
    std::string name = std::to_string(c.w) + "x" + std::to_string(c.h);
    SCOPED_TRACE(name);
    // Each size gets its own route, such as /8x8.png, added before Boot because the game may ask
    // for it as soon as frames run.
    server.Serve("/" + name + ".png", 200, PlainPng(c.w, c.h), "image/png");
    Boot(R"({"image_url":"{base}/)" + name + R"(.png","app_url":"https://zuiketsu.example/app"})");
    ASSERT_TRUE(Until([](const nlohmann::json& ad) { return Phase(ad, "shown"); }));
    auto close = game->Do({{"cmd", "find"}, {"path", "AdManager/AdCanvas/AdImage/btn_close"}})["rect"];
    float x = close["x"], y = close["y"], w = close["w"], h = close["h"];
    EXPECT_NEAR(w, AdManager::CLOSE_SIZE, 0.5);
    EXPECT_NEAR(h, AdManager::CLOSE_SIZE, 0.5);
    EXPECT_GE(x, 0);
    EXPECT_GE(y, 0);
    // The canvas is 750 by 1334 units, so with the two checks above the whole control lies inside
    // it.
    EXPECT_LE(x + w, 750);
    EXPECT_LE(y + h, 1334);
    game->Advance(0.5);
    EXPECT_TRUE(game->Do({{"cmd", "tap"}, {"path", "AdManager/AdCanvas/AdImage/btn_close"}})["hit"]);
    EXPECT_EQ(Ad()["phase"], "removed");
    EXPECT_TRUE(state["openedUrls"].empty());
    game.reset();
  }
}

// Pressed as it fades in (the player meant the title's start button below it), the ad
// takes nothing: no link opens and the ad stays up until a press that counts.
TEST_F(HouseAd, APressInTheAdsFirstHalfSecondOpensNothing) {
  Boot(R"({"image_url":"{base}/ad.png","app_url":"https://zuiketsu.example/app"})");
  ASSERT_TRUE(Until([](const nlohmann::json& ad) { return Phase(ad, "fading_in"); }));
  game->Frames(2);
  // The tap aims at the start button's place, where the ad now lies on top. The result isn't
  // checked here; the log line about the refusal proves that the ad received the press.
  game->Do({{"cmd", "tap"}, {"path", "Canvas/Layers/TopLayer/btn_start"}});
  ASSERT_TRUE(Until([](const nlohmann::json& ad) { return Phase(ad, "shown"); }));
  EXPECT_TRUE(state["openedUrls"].empty());
  EXPECT_TRUE(Logged("refused: it came into view"));
  game->Advance(0.5);
  game->Do({{"cmd", "tap"}, {"path", "Canvas/Layers/TopLayer/btn_start"}});
  EXPECT_EQ(Ad()["phase"], "removed");
  // The same tap as before now counts: the link in the list shows that the ad took it and not the
  // button underneath.
  EXPECT_EQ(state["openedUrls"], nlohmann::json{"https://zuiketsu.example/app"});
}

// One way for the ad to go wrong: the server's answer and status, or no server at all, and a piece
// of text that the log must contain.
struct Failure {
  const char* name;
  const char* answer;
  int status;
  bool serverDown;
  const char* logged;
};

// GoogleTest finds this by name when it prints a parameter. Without it the struct would appear as
// raw bytes in test listings and failure messages.
void PrintTo(const Failure& f, std::ostream* os) { *os << f.name; }

class HouseAdFailure : public HouseAd, public ::testing::WithParamInterface<Failure> {};

TEST_P(HouseAdFailure, LogsItAndRemovesTheAdUnseen) {
  const Failure& f = GetParam();
  Boot(f.answer, f.status, f.serverDown ? "http://127.0.0.1:1/house" : "");
  ASSERT_TRUE(Until([](const nlohmann::json& ad) { return Phase(ad, "removed"); }));
  EXPECT_TRUE(Logged(f.logged)) << f.logged;
  // Holds for the whole run because Until sampled the alpha after every frame since the boot; a
  // single visible frame would fail it.
  EXPECT_EQ(maxAlpha, 0) << "the player sees nothing";
  EXPECT_FALSE(Logged("picture could not be decoded")) << "refused pictures never reach the decoder";
}

// The cases follow the order of the steps: a link missing, no usable answer, then a picture
// refused by its scheme, declared size or format. Both huge pictures declare 5000 pixels a side
// against a limit of 4096. The names become part of the test names, so they must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, HouseAdFailure,
    ::testing::Values(
        Failure{"NoAppUrl", R"({"image_url":"{base}/ad.png"})", 200, false,
                "AdRequestCompletedCallback app url not found"},
        Failure{"NoImageUrl", R"({"app_url":"https://zuiketsu.example/app"})", 200, false,
                "AdRequestCompletedCallback image url not found"},
        Failure{"NotJson", "oops <html>", 200, false, "AdRequestCompletedCallback: JSON Decode Failed text =[oops <html>]"},
        Failure{"ServerDown", "", 200, true, "AdRequestCompletedCallback: Server error code =["},
        Failure{"ErrorStatus", R"({"error":"busy"})", 503, false,
                "AdRequestCompletedCallback: Server error code =[HTTP 503]"},
        Failure{"EmptyBody", "", 200, false, "connecting....."},
        Failure{"FilePicture", R"({"image_url":"file:///etc/hostname","app_url":"https://a.example/"})", 200, false,
                "the ad picture could not be downloaded (URL scheme \"file\" is not allowed"},
        Failure{"HugePicture", R"({"image_url":"{base}/huge.png","app_url":"https://a.example/"})", 200, false,
                "the ad picture is refused (it declares 5000x5000 pixels, more than the 4096x4096 limit)"},
        Failure{"HugeJpeg", R"({"image_url":"{base}/huge.jpg","app_url":"https://a.example/"})", 200, false,
                "the ad picture is refused (it declares 5000x5000 pixels, more than the 4096x4096 limit)"},
        Failure{"GifPicture", R"({"image_url":"{base}/ad.gif","app_url":"https://a.example/"})", 200, false,
                "the ad picture is refused (a GIF picture; only PNG and JPEG are read)"},
        Failure{"NotAPicture", R"({"image_url":"{base}/stages.json","app_url":"https://a.example/"})", 200, false,
                "the ad picture is refused (not a PNG or JPEG picture)"}),
    [](const ::testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

TEST_F(HouseAd, AMissingLinkIsReportedWithADumpOfTheAnswer) {
  Boot(R"({"image_url":"{base}/ad.png","campaign":"spring"})");
  ASSERT_TRUE(Until([](const nlohmann::json& ad) { return Phase(ad, "removed"); }));
  // The unrelated "campaign" field is there to show that the dump lists the answer's other keys
  // and values too.
  EXPECT_TRUE(Logged("key[campaign] = [spring]"));
}

TEST_F(HouseAd, AFullFadeInLastsOneMinusTheSpeedInSeconds) {
  struct Case {
    // Expected length is 1 - speed, never below zero: 0.75 gives 0.25 s, while 1.5 would give -0.5
    // and counts as 0.
    float speed;
    double seconds;
  } cases[] = {{0.5f, 0.5}, {0.75f, 0.25}, {1.0f, 0.0}, {1.5f, 0.0}};
  for (const Case& c : cases) {
    maxAlpha = 0;
    Boot(R"({"image_url":"{base}/ad.png","app_url":"https://zuiketsu.example/app"})");
    // Set after Boot, which creates the manager, and before Until steps the frames in which the
    // fade begins.
    AdManager::InstanceOrNull()->fadeInSpeed = c.speed;
    ASSERT_TRUE(Until([](const nlohmann::json& ad) { return ad["alpha"] > 0; })) << c.speed;
    // The first step ran in the frame that started the fade.
    double start = state["time"].get<double>() - 1.0 / 60;
    ASSERT_TRUE(Until([](const nlohmann::json& ad) { return ad["alpha"] >= 1; }, 120)) << c.speed;
    double lasted = state["time"].get<double>() - start;
    // Even an instant fade takes one frame, hence the lower bound. At speed 1.0 the alpha is full
    // in the first step, but the second Until steps once more before it checks, so 2/60 s is
    // measured against 1/60; the tolerance of 1.5 frames covers that.
    EXPECT_NEAR(lasted, std::max(c.seconds, 1.0 / 60), 1.5 / 60) << c.speed;
    EXPECT_LE(maxAlpha, 1.0f) << "alpha is held between 0 and 1";
    game.reset();
  }
}

// Local play: the bundled content server answers the query with the studio's picture.
TEST_F(HouseAd, TheContentServerOfLocalPlayServesTheSampleAd) {
  TempDir logs;
  // Port 0 lets the system pick a free port, so parallel runs don't collide. The server's first
  // output line tells which one it got.
  ChildProcess content({ZK_BINARY_DIR "/tools/content-server/content-server", "--root",
                        std::string(ZK_SOURCE_DIR) + "/content", "--port", "0"},
                       logs.file("server.log"));
  std::string first = content.ReadLine();
  ASSERT_EQ(first.rfind("listening 127.0.0.1:", 0), 0u) << first;
  // Keeps only what follows the prefix, the port number, and relies on the check above that the
  // line starts with it.
  std::string base = "http://127.0.0.1:" + first.substr(std::string("listening 127.0.0.1:").size());
  GameHarness::nextAdUrl = base + "/house";
  game = std::make_unique<GameHarness>(base + "/stages.json");
  ASSERT_TRUE(Until([](const nlohmann::json& ad) { return Phase(ad, "shown"); }));
  nlohmann::json ad = Ad();
  EXPECT_EQ(ad["imageUrl"], base + "/house_ad.png");
  EXPECT_EQ(ad["appUrl"], "https://zuiketsu.example/app");
  EXPECT_TRUE(Logged("interstitial_registration_id=test-house")) << "the Android id of the ad settings";
  auto picture = game->Do({{"cmd", "find"}, {"path", "AdManager/AdCanvas/AdImage"}});
  EXPECT_EQ(picture["rect"]["w"], 600);
  EXPECT_EQ(picture["rect"]["h"], 900);
}

}  // namespace
