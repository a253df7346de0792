#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/controls/button.h"

namespace engine {

class Label;

// A button that shows one of several texts, and opens a list of them all to choose from. The list holds an inactive
// `item`, a button with a label that is copied for each option.
class Dropdown : public Button {
 public:
  Event<int> OnValueChanged;

  void SetOptions(std::vector<std::string> _options);

  // The index of the chosen option.
  int GetValue() const { return value; }
  void SetValue(int _index);
  void SetValueWithoutNotify(int _index);

 protected:
  void OnCreate() override { SetValueWithoutNotify(value); }
  void OnDisable() override { Close(); }

 private:
  void OnClicked() override;
  void Close();

  std::vector<std::string> options;
  int value = 0;
  Ref<Label> caption;
  Ref<Object> list;
  Ref<Button> item;
  std::vector<Ref<Object>> rows;
  std::optional<Vec2> listPosition;  // As authored.
  BOOST_DESCRIBE_CLASS(Dropdown, (Button), (), (), (options, value, caption, list, item))
};

}  // namespace engine
