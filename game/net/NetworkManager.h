#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

class HttpRequest;

// Runs queued HTTP GET requests one at a time, each with a 60-second time-out in real time,
// and reports every outcome to the request's callback. A plain object, not a component: its
// owner (the in-house ad manager) calls update() once per frame, and nothing else drives it.
// getInstance() is the process's queue; tests make their own.
class NetworkManager {
 public:
  static constexpr int STATE_REQUEST_WAIT = 0;
  static constexpr int STATE_CONNECT = 1;
  static constexpr int STATE_CONNECT_WAIT = 2;
  static constexpr float TIME_OUT = 60;

  // Called with (nErrorID, strText); nErrorID is one of NetStatusID.
  using NetCallback = std::function<void(int nErrorID, const std::string& strText)>;

  // One parameter of a request. The queue only requires a request to have one; none is sent.
  struct KeyValue {
    static constexpr int VALUE_TYPE_STRING = 0;
    static constexpr int VALUE_TYPE_INT = 1;

    KeyValue(std::string _strKey, std::string _strValue, int _nValueType)
        : strKey(std::move(_strKey)), strValue(std::move(_strValue)), nValueType(_nValueType) {}

    std::string strKey;
    std::string strValue;
    int nValueType;
  };

  // One request of the queue.
  struct WWWParam {
    std::string baseUrl;
    std::vector<KeyValue> pList;
    NetCallback callback;  // empty: nobody is told
    int funcId = 0;
    std::string regId;

    // baseUrl + "?func_id=" + funcId + "&interstitial_registration_id=" + regId, with regId
    // percent-encoded so that an id can never add members to the query.
    std::string Url() const;
  };

  NetworkManager();
  ~NetworkManager();
  NetworkManager(const NetworkManager&) = delete;
  NetworkManager& operator=(const NetworkManager&) = delete;

  static NetworkManager* getInstance();

  // Appends the request to the end of the queue; returns at once.
  void connect(WWWParam wwwParam);
  // One step of the state machine; the owner calls it once per frame.
  void update();
  // Forgets every queued request and abandons the one in flight, calling nobody (a new
  // run of the game in the same process starts from an empty queue).
  void Reset();

  static std::string EscapeQueryValue(const std::string& value);

  std::vector<WWWParam> m_pConnectList;
  int m_nState = STATE_REQUEST_WAIT;
  std::shared_ptr<HttpRequest> m_pWWW;
  // Real time (seconds since the app started) at which the request in flight began. Kept in
  // double, as the clock is, so that the time-out boundary does not drift after a long run.
  double m_fTime = 0;

 private:
  void Connect();
  void ConnectWait();
  void Finish();
  void Report(int errorId, const std::string& text);

  static inline std::unique_ptr<NetworkManager> m_pInstance;
};
