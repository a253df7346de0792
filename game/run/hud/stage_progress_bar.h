#pragma once

#include <vector>

#include "engine/audio/audio_names.h"
#include "game/framework/animation/tween_holder.h"

namespace Prototypes::Duvodoved::Gameplay {

class Enemy;

// The mark for one defeated boss. It pops up in its place, or drops from the boss and flies there.
class StageProgressIndicator : public Component {
 public:
  void ActivateIndicator();
  void DeactivateIndecator();
  void DropAndMoveToUIAnimation(const Vec3& _worldPosition);
  bool IsOnScreen() const { return onScreen; }

 private:
  Routine Drop(Vec2 _screenPosition);
  void ScaleTo(float _scale, float _seconds, Ease _ease);

  AudioEvent bossHeartAppearSFX;
  bool onScreen = false;
  TweenHolder animTweenHolder;
  BOOST_DESCRIBE_CLASS(StageProgressIndicator, (Component), (), (), (bossHeartAppearSFX))
};

// Where the row of bosses goes: aside when it shares the HUD with the compass.
class StageProgressBarPositionGetter : public Component {
 public:
  Vec3 GetPosition() const;

 private:
  Ref<UiTransform> defaultPosition;
  Ref<UiTransform> compasTargetIndicatorEnabledPosition;
  BOOST_DESCRIBE_CLASS(StageProgressBarPositionGetter, (Component), (), (),
                       (defaultPosition, compasTargetIndicatorEnabledPosition))
};

// The row that counts defeated bosses. It is drawn for four, and switches itself off on a stage with any other number.
class StageProgressBar : public Component {
 public:
  static constexpr int SUPPORTED_BOSSES_AMOUNT = 4;

  static bool IsProgressBarActive() { return GetBossesToDefeatAmount() == SUPPORTED_BOSSES_AMOUNT; }
  static int GetBossesToDefeatAmount();

  // With the animation, the last one drops from that place in the world.
  void SetCompletedGoalsAmount(int _amount, bool _useAnimation, const Vec3& _worldPosition = {});
  int GetDefeatedBossesAmount() const { return defeatedBossesAmount; }

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void Prepare();
  void UpdatePosition() { GetTransform().SetPosition(positionGetter->GetPosition()); }
  void AspectRatioChanged();
  void BossDefeated(Enemy& _boss);

  std::vector<Ref<StageProgressIndicator>> progressIndicators;
  Ref<StageProgressBarPositionGetter> positionGetter;
  int defeatedBossesAmount = 0;
  BOOST_DESCRIBE_CLASS(StageProgressBar, (Component), (), (), (progressIndicators, positionGetter))
};

}  // namespace Prototypes::Duvodoved::Gameplay
