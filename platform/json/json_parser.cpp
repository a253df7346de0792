// The only file that includes the JSON library, which is slow to compile.

#include <nlohmann/json.hpp>

#include "platform/json/json.h"

namespace platform {
namespace {

// Builds a value from the parser's events. The parser does not recurse, and the depth limit here keeps everything that
// later walks the value from overflowing the stack.
class Builder : public nlohmann::json_sax<nlohmann::json> {
 public:
  Json TakeResult() { return std::move(result); }

  bool null() override { return Add(Json()); }
  bool boolean(bool _value) override { return Add(_value); }
  bool number_integer(int64_t _value) override { return Add(_value); }
  bool number_unsigned(uint64_t _value) override {
    return std::in_range<int64_t>(_value) ? Add(_value) : Add(static_cast<double>(_value));
  }
  bool number_float(double _value, const std::string&) override { return Add(_value); }
  bool string(std::string& _value) override { return Add(std::move(_value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(); }
  bool start_array(size_t) override { return Open(); }
  bool end_object() override { return Close(std::move(open.back().members)); }
  bool end_array() override { return Close(std::move(open.back().elements)); }

  bool key(std::string& _name) override {
    open.back().members.emplace_back(std::move(_name), Json());
    return true;
  }

  // The library's own message quotes the input, which may hold a secret.
  bool parse_error(size_t _position, const std::string&, const nlohmann::json::exception&) override {
    throw JsonError("JSON parse error at byte " + std::to_string(_position) + ".");
  }

 private:
  struct Container {
    Json::Array elements;
    Json::Object members;
  };

  bool Open() {
    if (open.size() == Json::MAX_DEPTH) throw JsonError("JSON is nested too deeply.");
    open.emplace_back();
    return true;
  }

  bool Close(Json _container) {
    open.pop_back();
    return Add(std::move(_container));
  }

  bool Add(Json _value) {
    if (open.empty()) {
      result = std::move(_value);
    } else if (open.back().members.empty()) {
      open.back().elements.push_back(std::move(_value));
    } else {
      open.back().members.back().second = std::move(_value);
    }
    return true;
  }

  std::vector<Container> open;
  Json result;
};

}  // namespace

Json Json::Parse(std::string_view _text) {
  Builder builder;
  nlohmann::json::sax_parse(_text, &builder);
  return builder.TakeResult();
}

}  // namespace platform
