/*
 * Carries GETs from the page's fetch() back to the C++ side. Start passes a transfer to JavaScript
 * under the caller's id. When it ends, report calls zk_fetch_done, which turns the raw buffers
 * into an Arrival and files it in a map until Take moves it out. The id is the one link between
 * the two sides: zkFetches holds the controllers of running transfers, Arrived() the outcomes not
 * yet collected.
 */
#include "engine/net/WebFetch.h"

#include <emscripten.h>

#include <map>
#include <utility>

namespace {
std::map<int, WebFetch::Arrival>& Arrived() {
  static std::map<int, WebFetch::Arrival> arrived;
  return arrived;
}
}  // namespace

// The page's fetch with an abort controller per transfer: the time-out and the game's abort
// both end it. Responses over the byte limit are refused by their declared length before the
// body is read, and by their real length after. The page's own origin is asked without the
// player's cookies: the content and the ads need none.
EM_JS(void, zk_fetch_start, (int id, const char* urlPtr, int timeoutMs, double maxBytes), {
  var fetches = Module.zkFetches || (Module.zkFetches = {});
  var ctl = new AbortController();
  var timedOut = false;
  var timer = timeoutMs > 0 ? setTimeout(function() { timedOut = true; ctl.abort(); }, timeoutMs) : 0;
  fetches[id] = ctl;
  var cString = function(s) {
    // lengthBytesUTF8 leaves out the closing zero, hence the 1. The caller frees the copy.
    var n = lengthBytesUTF8(s) + 1;
    var p = _malloc(n);
    stringToUTF8(s, p, n);
    return p;
  };
  var report = function(status, bytes, type, error) {
    if (timer) clearTimeout(timer);
    // An id missing from the table was aborted or has already reported, so this outcome is
    // dropped. Deleting the entry before the call keeps it to one report per transfer.
    if (!(id in fetches)) return;
    delete fetches[id];
    var n = bytes ? bytes.length : 0;
    // The extra byte gives even an empty body a real allocation.
    var body = _malloc(n + 1);
    if (n) HEAPU8.set(bytes, body);
    var t = cString(type);
    var e = cString(error);
    // zk_fetch_done copies what it keeps into strings, so the buffers can be freed straight after.
    _zk_fetch_done(id, status, body, n, t, e);
    _free(body);
    _free(t);
    _free(e);
  };
  var tooLarge = 'response body exceeds the 16 MiB limit';
  fetch(UTF8ToString(urlPtr), {signal: ctl.signal, credentials: 'omit', redirect: 'follow'})
      .then(function(r) {
        // A missing header counts as 0 and passes here; the check on the received bytes then
        // decides. The refusal is reported before the abort, while the id is still in the table.
        if (Number(r.headers.get('Content-Length') || 0) > maxBytes) {
          report(0, null, '', tooLarge);
          ctl.abort();
          return;
        }
        return r.arrayBuffer().then(function(buf) {
          if (buf.byteLength > maxBytes) return report(0, null, '', tooLarge);
          report(r.status, new Uint8Array(buf), r.headers.get('Content-Type') || '', '');
        });
      })
      .catch(function(err) {
        report(0, null, '', timedOut ? 'timed out' : String((err && err.message) || err || 'fetch failed'));
      });
});

EM_JS(void, zk_fetch_abort, (int id), {
  var fetches = Module.zkFetches || {};
  var ctl = fetches[id];
  if (!ctl) return;
  delete fetches[id];
  ctl.abort();
});

// An error text or status 0 marks a failure. A 404 with its page has neither, so it arrives as a
// normal response.
extern "C" EMSCRIPTEN_KEEPALIVE void zk_fetch_done(int id, int status, const char* body, int length, const char* type,
                                                   const char* error) {
  WebFetch::Arrival a;
  a.error = error ? error : "";
  a.failed = !a.error.empty() || status == 0;
  if (a.failed && a.error.empty()) a.error = "no response";
  a.status = status;
  if (!a.failed) {
    // The explicit length keeps zero bytes inside a binary body.
    a.body.assign(body, static_cast<size_t>(length));
    a.contentType = type ? type : "";
  }
  WebFetch::Arrive(id, std::move(a));
}

void WebFetch::Start(int id, const std::string& url, float timeoutSeconds, size_t maxBytes) {
  // The added millisecond keeps a tiny time-out from becoming 0, which means no timer: 0.0004 s
  // gives 1, and 2.5 s gives 2501.
  int ms = timeoutSeconds > 0 ? static_cast<int>(timeoutSeconds * 1000) + 1 : 0;
  zk_fetch_start(id, url.c_str(), ms, static_cast<double>(maxBytes));
}

void WebFetch::Arrive(int id, Arrival arrival) { Arrived()[id] = std::move(arrival); }

// Hands out each outcome once; false means that nothing is waiting under this id.
bool WebFetch::Take(int id, Arrival& out) {
  auto it = Arrived().find(id);
  if (it == Arrived().end()) return false;
  out = std::move(it->second);
  Arrived().erase(it);
  return true;
}

// Fits any stage of a transfer: a running one is cancelled, an uncollected outcome is dropped, and
// an unknown id changes nothing.
void WebFetch::Abort(int id) {
  zk_fetch_abort(id);
  Arrived().erase(id);
}
