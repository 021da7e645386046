#pragma once

// The outcome codes a request queue callback receives as nErrorID.
class NetStatusID {
 public:
  static constexpr int SUCCESS = 0;   // the body arrived; the text is the body
  static constexpr int CONNECT = 1;   // the request failed or the body was empty; the text is the error
  static constexpr int TIME_OUT = 2;  // no answer within NetworkManager::TIME_OUT; the text is empty
};
