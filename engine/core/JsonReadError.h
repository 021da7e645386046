#pragma once
#include <stdexcept>
#include <string>

// Why a JSON text could not be read: not JSON at all, nested deeper than the readers allow,
// or JSON whose values do not fit the record being read. Path names the offending value in
// the document ("data_android[0].section[2].answer_x"), empty for the document as a whole.
class JsonReadError : public std::runtime_error {
 public:
  enum class Kind { Syntax, TooDeep, Conversion };

  JsonReadError(Kind kind, std::string path, std::string reason)
      : std::runtime_error(path.empty() ? reason : path + ": " + reason),
        _kind(kind),
        _path(std::move(path)),
        _reason(std::move(reason)) {}

  Kind kind() const { return _kind; }
  const std::string& Path() const { return _path; }
  const std::string& Reason() const { return _reason; }

 private:
  Kind _kind;
  std::string _path;
  std::string _reason;
};
