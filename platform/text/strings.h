#pragma once

#include <string>
#include <string_view>
#include <vector>

// Cutting, joining and comparing texts. Case and white space mean those of ASCII.
namespace platform {

// Keeps empty parts, so the empty text gives one empty part.
std::vector<std::string> Split(std::string_view _text, std::string_view _separator);
std::vector<std::string> SplitNonEmpty(std::string_view _text, std::string_view _separator);
std::string Join(const std::vector<std::string>& _parts, std::string_view _separator);

std::string_view TrimView(std::string_view _text);
std::string Trim(std::string_view _text);
// Empty or only white space.
bool IsBlank(std::string_view _text);

std::string ToLower(std::string_view _text);
std::string ToUpper(std::string_view _text);
bool EqualsIgnoreCase(std::string_view _left, std::string_view _right);

bool Contains(std::string_view _text, std::string_view _part);
std::string ReplaceAll(std::string_view _text, std::string_view _from, std::string_view _to);

}  // namespace platform
