#pragma once

#include <string>

#include "game/framework/core/singleton.h"

namespace Prototypes {

class Message;
class PopupsBackground;
class TransitionScreen;

// FadeIn covers the screen; FadeOut clears it.
enum class TransitionScreenFadeType { FadeIn, FadeOut };

// The interface that outlives scenes: the fade between them, the popups' shared background and the toast.
class GlobalUIManager : public Singleton<GlobalUIManager> {
 public:
  static constexpr float TRANSITION_TIME = 0.3f;

  void ShowMessage(std::string _message, bool _playSFX = true, float _onScreenTime = 0.8f);

  void FadeTransitionScreen(TransitionScreenFadeType _fadeType, Callback<> _onComplete = {});
  void FadeTransitionScreen(float _startAlpha, float _targetAlpha, float _fadeTime, Callback<> _onComplete = {});

  PopupsBackground& GetPopupsBackground() const { return *popupsBackground; }

 private:
  Ref<TransitionScreen> transitionScreen;
  Ref<PopupsBackground> popupsBackground;
  Ref<Message> message;
  BOOST_DESCRIBE_CLASS(GlobalUIManager, (Singleton), (), (), (transitionScreen, popupsBackground, message))
};

}  // namespace Prototypes
