/*
 * Works through a first-in, first-out list of GET requests as a small state machine: idle,
 * starting, polling. Each update() makes at most one step, so a request queued while idle is
 * started by the second update and first polled by the third. The request in flight stays at the
 * head of the list. Report reads its callback from there and Finish then erases it, so Report has
 * to come first.
 */
#include "game/net/NetworkManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/Time.h"
#include "game/net/NetStatusID.h"

namespace {
// What the queue calls the client's error: the transport failure, or the status line of
// an HTTP error answer (whose page is not the answer the caller asked for).
std::string ErrorOf(const HttpRequest& request) {
  // A failed transfer without a text of its own still gets one, because an empty result means "no
  // error" to ConnectWait.
  if (request.failed()) return request.error().empty() ? "transfer failed" : request.error();
  if (request.status() >= 400) return "HTTP " + std::to_string(request.status());
  return "";
}
}  // namespace

std::string NetworkManager::WWWParam::Url() const {
  return baseUrl + "?func_id=" + std::to_string(funcId) + "&interstitial_registration_id=" + EscapeQueryValue(regId);
}

std::string NetworkManager::EscapeQueryValue(const std::string& value) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Works on bytes, so a multi-byte UTF-8 character becomes several escapes. The unsigned type
  // keeps bytes above 127 from giving a negative index into hex.
  for (unsigned char c : value) {
    bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // High four bits first, then the low four: '&' is 0x26 and becomes "%26".
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

NetworkManager::NetworkManager() = default;
NetworkManager::~NetworkManager() = default;

NetworkManager* NetworkManager::getInstance() {
  if (!m_pInstance) m_pInstance = std::make_unique<NetworkManager>();
  return m_pInstance.get();
}

void NetworkManager::connect(WWWParam wwwParam) { m_pConnectList.push_back(std::move(wwwParam)); }

void NetworkManager::update() {
  switch (m_nState) {
    case STATE_REQUEST_WAIT:
      // Only the state changes here; the request itself goes out on the next update.
      if (!m_pConnectList.empty()) m_nState = STATE_CONNECT;
      break;
    case STATE_CONNECT: Connect(); break;
    case STATE_CONNECT_WAIT: ConnectWait(); break;
    default: m_nState = STATE_REQUEST_WAIT; break;
  }
}

void NetworkManager::Connect() {
  if (m_pConnectList.empty()) {
    m_nState = STATE_REQUEST_WAIT;
    return;
  }
  // A reference into the list: it must not be used after the erase below.
  const WWWParam& head = m_pConnectList.front();
  if (head.baseUrl.empty() || head.pList.empty()) {
    // A malformed request leaves without a word to anyone.
    m_pConnectList.erase(m_pConnectList.begin());
    m_nState = STATE_REQUEST_WAIT;
    return;
  }
  std::string url = head.Url();
  Log::Info("### NetworkManager: GET " + url);
  m_pWWW = HttpRequest::Get(url, HttpOptions().AllowFile(false));
  m_fTime = Time::realtimeSinceStartup;
  m_nState = STATE_CONNECT_WAIT;
}

void NetworkManager::ConnectWait() {
  if (!m_pWWW || m_pConnectList.empty()) {
    Finish();
    return;
  }
  if (!m_pWWW->isDone()) {
    // A finished request is looked at before the clock, so an answer found at a late update still
    // counts. Without one, 59.9 seconds waits on and exactly 60 times out.
    if (Time::realtimeSinceStartup - m_fTime < TIME_OUT) return;
    Report(NetStatusID::TIME_OUT, "");
  } else {
    std::string error = ErrorOf(*m_pWWW);
    // An empty body without an error is also reported as CONNECT, with an empty text.
    if (!error.empty() || m_pWWW->body().empty())
      Report(NetStatusID::CONNECT, error);
    else
      Report(NetStatusID::SUCCESS, m_pWWW->body());
  }
  Finish();
}

void NetworkManager::Report(int errorId, const std::string& text) {
  // A copy: the callback may queue a request, which may move the queue's elements.
  NetCallback callback = m_pConnectList.front().callback;
  if (!callback) return;
  try {
    // Runs while its own request is still at the head, so a request queued from inside the
    // callback lands behind it and survives Finish.
    callback(errorId, text);
  } catch (const std::exception& e) {
    // The request still leaves the queue exactly once.
    Log::Error(std::string("NetworkManager: a request callback failed: ") + e.what());
  }
}

void NetworkManager::Finish() {
  // The list can be empty here, for example when the callback has called Reset().
  if (!m_pConnectList.empty()) m_pConnectList.erase(m_pConnectList.begin());
  m_nState = STATE_REQUEST_WAIT;
  m_pWWW.reset();
}

void NetworkManager::Reset() {
  m_pConnectList.clear();
  m_pWWW.reset();
  m_nState = STATE_REQUEST_WAIT;
  m_fTime = 0;
}
