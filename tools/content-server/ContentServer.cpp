#include "tools/content-server/ContentServer.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "tools/content-server/HouseAd.h"

namespace {

using Clock = std::chrono::steady_clock;
// Set when a request arrives and read by the logger, which runs on the same worker thread.
thread_local Clock::time_point t_requestStart;

const char* const JSON_TYPE = "application/json";
const char* const HTML_TYPE = "text/html; charset=utf-8";

// A status that is not in the table still gets a page: 418 becomes "418 Error".
std::string ErrorPage(int status) {
  static const std::map<int, const char*> reasons = {
      {400, "Bad Request"},          {401, "Unauthorized"},          {403, "Forbidden"},
      {404, "Not Found"},            {408, "Request Timeout"},       {429, "Too Many Requests"},
      {500, "Internal Server Error"}, {502, "Bad Gateway"},           {503, "Service Unavailable"},
      {504, "Gateway Timeout"},
  };
  auto it = reasons.find(status);
  std::string reason = it == reasons.end() ? "Error" : it->second;
  std::string title = std::to_string(status) + " " + reason;
  return "<!DOCTYPE html>\n<html><head><title>" + title + "</title></head><body><h1>" + title +
         "</h1></body></html>\n";
}

// Going through the JSON library escapes quotes in the message, which many of the messages here
// contain.
std::string ErrorJson(const std::string& message) { return nlohmann::json{{"error", message}}.dump(); }

void Reply(httplib::Response& res, int status, const std::string& body, const char* type) {
  res.status = status;
  res.set_content(body, type);
}

}  // namespace

// Registers handlers but opens no port; that is left to Bind. The handlers hold this, so the
// object must stay in place and outlive Run.
ContentServer::ContentServer(const std::filesystem::path& root, const Fault& always, double failRate, uint32_t failSeed)
    : _root(root), _always(always), _random(failRate, failSeed) {
  // The library's default also sets SO_REUSEPORT, which would let a second server take
  // the same port silently; a busy port must be an error.
  _server.set_socket_options([](socket_t sock) {
    int yes = 1;
    // Lets a restarted server bind again while connections of the previous run are still in
    // TIME_WAIT.
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  // One request per connection: an idle kept-alive connection would hold up a stop for the
  // library's keep-alive time, and reconnecting on loopback costs nothing.
  _server.set_keep_alive_max_count(1);
  // Unhandled tells the library to go on to the routes; this hook only takes the time.
  _server.set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
    t_requestStart = Clock::now();
    return httplib::Server::HandlerResponse::Unhandled;
  });
  _server.set_logger(&ContentServer::Log);
  _server.Post("/__fault", [this](const httplib::Request& req, httplib::Response& res) { HandleSetFault(req, res); });
  _server.Post("/__reset", [this](const httplib::Request&, httplib::Response& res) {
    // Clears the rules set by POST alone; the command-line fault and the random one stay in force.
    _faults.Reset();
    Reply(res, 200, R"({"ok":true})", JSON_TYPE);
  });
  // The pattern matches any path, so a GET that names one of the POST routes is also answered as
  // content.
  _server.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { HandleGet(req, res); });
}

// Port 0 asks the system for a free port, and the number it gave is stored, so _port is the real
// port or -1.
int ContentServer::Bind(int port) {
  if (port == 0)
    _port = _server.bind_to_any_port(HOST);
  else
    _port = _server.bind_to_port(HOST, port) ? port : -1;
  return _port;
}

// Without a successful Bind this returns false at once; otherwise it blocks while the server is
// listening.
bool ContentServer::Run() { return _port > 0 && _server.listen_after_bind(); }

void ContentServer::Stop() { _server.stop(); }

void ContentServer::HandleGet(const httplib::Request& req, httplib::Response& res) {
  Fault query;
  std::string error;
  if (!Fault::FromQuery(req.params, query, error)) return Reply(res, 400, error + "\n", "text/plain");
  Fault fault = query.Over(_faults.Take(req.path).Over(_random.Draw().Over(_always)));
  if (fault.delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(*fault.delayMs));
  Send(fault, req.path == HOUSE_PATH ? HouseAnswer(req) : StaticAnswer(req), res);
}

void ContentServer::HandleSetFault(const httplib::Request& req, httplib::Response& res) {
  // Text that is not JSON gives a discarded value, which is not an object either, so the next
  // check covers both.
  nlohmann::json j = nlohmann::json::parse(req.body, nullptr, false);
  if (!j.is_object()) return Reply(res, 400, ErrorJson("the body must be a JSON object"), JSON_TYPE);
  if (!j.contains("path") || !j["path"].is_string() || j["path"].get<std::string>().empty())
    return Reply(res, 400, ErrorJson("\"path\" must name a request path or \"*\""), JSON_TYPE);
  // Stands for "not given". A request cannot send it, because negative numbers are refused below.
  long times = -1;
  if (j.contains("times")) {
    if (!j["times"].is_number_integer() || j["times"].get<long>() < 0)
      return Reply(res, 400, ErrorJson("\"times\" must be an integer of 0 or more"), JSON_TYPE);
    times = j["times"].get<long>();
  }
  Fault fault;
  std::string error;
  if (!Fault::FromJson(j, fault, error)) return Reply(res, 400, ErrorJson(error), JSON_TYPE);
  // Comes after all the checks, so a refused request leaves the rules as they were.
  _faults.Set(j["path"].get<std::string>(), fault, times);
  Reply(res, 200, R"({"ok":true})", JSON_TYPE);
}

ContentServer::Answer ContentServer::StaticAnswer(const httplib::Request& req) const {
  auto file = _root.Resolve(req.path);
  Answer answer;
  if (!file) return Answer{404, ErrorPage(404), HTML_TYPE};
  // A file with a gzip copy beside it (FILE.gz, made when the site is built) goes out as that
  // copy to a client that takes gzip: the large program files are compressed once, not on
  // every request. Text types without one are compressed by the HTTP library itself.
  std::filesystem::path sent = *file;
  bool gzip = req.get_header_value("Accept-Encoding").find("gzip") != std::string::npos;
  if (gzip) {
    auto packed = _root.Resolve(req.path + ".gz");
    if (packed) {
      sent = *packed;
      answer.encoding = "gzip";
    }
  }
  answer.etag = ContentRoot::Version(sent);
  answer.type = ContentRoot::ContentType(*file);
  if (!answer.etag.empty() && req.get_header_value("If-None-Match") == answer.etag) {
    answer.status = 304;
    answer.encoding.clear();
    return answer;
  }
  if (!ContentRoot::Read(sent, answer.body)) return Answer{404, ErrorPage(404), HTML_TYPE};
  return answer;
}

ContentServer::Answer ContentServer::HouseAnswer(const httplib::Request& req) const {
  const std::string funcId = req.get_param_value("func_id");
  // The empty test must come first, since funcId[0] is looked at next. One leading minus is
  // skipped: "-12" passes, "1-2" fails, and a lone "-" is ruled out separately.
  bool numeric = !funcId.empty() && funcId.find_first_not_of("0123456789", funcId[0] == '-' ? 1 : 0) == std::string::npos &&
                 funcId != "-";
  if (!numeric) return Answer{400, ErrorJson("func_id must be an integer"), JSON_TYPE};
  if (!req.has_param("interstitial_registration_id"))
    return Answer{400, ErrorJson("interstitial_registration_id is missing"), JSON_TYPE};
  std::string text, answer, error;
  // Read anew for each request, so an edited template takes effect without a restart.
  if (!ContentRoot::Read(_root.folder() / HouseAd::TEMPLATE_FILE, text)) {
    std::fprintf(stderr, "content-server: no %s in the content folder\n", HouseAd::TEMPLATE_FILE);
    return Answer{404, ErrorJson(std::string("no ") + HouseAd::TEMPLATE_FILE + " in the content folder"), JSON_TYPE};
  }
  std::string base = std::string("http://") + HOST + ":" + std::to_string(_port);
  if (!HouseAd::Answer(text, base, answer, error)) {
    std::fprintf(stderr, "content-server: %s\n", error.c_str());
    return Answer{500, ErrorJson(error), JSON_TYPE};
  }
  return Answer{200, answer, JSON_TYPE};
}

void ContentServer::Send(const Fault& fault, Answer answer, httplib::Response& res) {
  if (fault.status) {
    answer.status = static_cast<int>(*fault.status);
    // An error status alone comes with an error page, as a real server would send.
    if (!fault.body && answer.status >= 400) {
      answer.body = ErrorPage(answer.status);
      answer.type = HTML_TYPE;
    }
  }
  if (fault.body) {
    answer.body = *fault.body;
    answer.type = answer.body.rfind('<', 0) == 0 ? HTML_TYPE : "text/plain; charset=utf-8";
  }
  if (fault.empty.value_or(false)) answer.body.clear();
  if (fault.any()) res.set_header("X-Fault", fault.Describe());
  res.status = answer.status;
  // Any origin may read what is published (a page served from elsewhere fetches the content
  // and the ad from here); every answer is checked again before a cached copy is used, which
  // costs a 304 when the file is unchanged.
  res.set_header("Access-Control-Allow-Origin", "*");
  res.set_header("Cache-Control", "no-cache");
  res.set_header("Vary", "Accept-Encoding");
  if (!answer.etag.empty()) res.set_header("ETag", answer.etag);
  if (!answer.encoding.empty() && !fault.body) res.set_header("Content-Encoding", answer.encoding);
  if (answer.status == 304) return;

  size_t keep = static_cast<size_t>(fault.dropAfterBytes.value_or(-1));
  if (!fault.dropAfterBytes || keep >= answer.body.size()) return res.set_content(answer.body, answer.type);
  // Announce the whole length, send the first bytes, then make the server close the
  // connection: the client sees a body cut off part-way.
  auto body = std::make_shared<std::string>(std::move(answer.body));
  res.set_content_provider(body->size(), answer.type, [body, keep](size_t offset, size_t, httplib::DataSink& sink) {
    if (offset > 0 || keep == 0) return false;
    return sink.write(body->data(), keep);
  });
}

void ContentServer::Log(const httplib::Request& req, const httplib::Response& res) {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t_requestStart).count();
  // For a cut reply this is the announced length, not the number of bytes that went out.
  size_t bytes = res.content_provider_ ? res.content_length_ : res.body.size();
  std::string target = req.target.empty() ? req.path : req.target;
  std::string line = req.method + " " + target + " " + std::to_string(res.status) + " " + std::to_string(bytes) +
                     "B " + std::to_string(ms) + "ms";
  if (res.has_header("X-Fault")) line += " fault[" + res.get_header_value("X-Fault") + "]";
  std::fprintf(stderr, "%s\n", line.c_str());
}
